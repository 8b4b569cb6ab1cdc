#!/usr/bin/env python3
"""Writes data/dlf<DN>.prn, the noise correction tables of the 13 catalogue sizes.

Row r holds the pressure ratio x = r/10, column c the whole opening c. The correction grows
smoothly with the pressure ratio and the opening, and a little with the nominal size:

    L(x, o) = k * (0.4 + 2.8 x + 1.2 o/9 + 1.6 x o/9)   [dB]
    k       = 1 + 0.12 ln(DN / 20)

so it lies between 0.4 dB (closed-in, no pressure ratio, DN 20) and about 7.6 dB
(fully open at x = 1, DN 300). Values are written with two decimals.
"""
import math
import os

SIZES = [20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300]


def table(dn):
    k = 1.0 + 0.12 * math.log(dn / 20.0)
    rows = []
    for r in range(11):
        x = r / 10.0
        rows.append(" ".join("%.2f" % (k * (0.4 + 2.8 * x + 1.2 * c / 9.0 + 1.6 * x * c / 9.0))
                             for c in range(10)))
    return "\n".join(rows) + "\n"


def main():
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
    for dn in SIZES:
        with open(os.path.join(here, "dlf%d.prn" % dn), "w", newline="\n") as f:
            f.write(table(dn))


if __name__ == "__main__":
    main()
