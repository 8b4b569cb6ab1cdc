"""Checks the engine's published noise method and water properties against independent
implementations: fluids (control_valve_noise_l_2015) and iapws (IAPWS-95).

    compare_with_fluids.py noise <iec_noise_probe> <make_noise_tables> <data folder>
    compare_with_fluids.py water <iec_noise_probe>
"""
import subprocess
import sys

TOLERANCE_DB = 0.1

# Names of the 19 inputs, in the order the probe and the duty table give them.
INPUTS = ["m", "P1", "P2", "Psat", "rho", "c", "T", "Kv", "d", "Di", "t_pipe", "FL", "Fd",
          "xFz", "An", "rho_pipe", "c_pipe", "rho_air", "c_air"]

# The standard's first worked example, and the same valve at other outlet pressures and with
# a given xFz (as for a multi-hole trim): below the onset, in cavitation, choked.
EXAMPLE = dict(m=40.0, P1=1e6, P2=6.5e5, Psat=2.32e3, rho=997.0, c=1400.0, T=293.15,
               Kv=77.848, d=0.1, Di=0.1071, t_pipe=0.0036, FL=0.92, Fd=0.42, An=-4.6,
               rho_pipe=7800.0, c_pipe=5000.0, rho_air=1.293, c_air=343.0)
VARIANTS = [dict(), dict(P2=9e5), dict(P2=3.5e5), dict(P2=1e5), dict(xFz=0.254340899267),
            dict(P2=3.5e5, xFz=0.5), dict(An=-4.3, P2=5e5)]


def fluids_level(row):
    from fluids.control_valve import control_valve_noise_l_2015
    args = {k: v for k, v in row.items() if k != "T"}
    return control_valve_noise_l_2015(**args)


def estimated_xfz(row):
    # The standard's estimate for a valve whose xFz is not known, as fluids uses it.
    cv = row["Kv"] * 1.1560992283536566
    return 0.9 / (1.0 + 3.0 * row["Fd"] * (cv / (1.17 * row["FL"])) ** 0.5) ** 0.5


def check_noise(probe, tables, data):
    failures = 0
    # Worked examples through the probe.
    rows = []
    for variant in VARIANTS:
        row = dict(EXAMPLE, **variant)
        row.setdefault("xFz", estimated_xfz(row))
        rows.append(row)
    text = "".join(" ".join(repr(r[k]) for k in INPUTS) + "\n" for r in rows)
    ours = subprocess.run([probe, "levels"], input=text, capture_output=True, text=True,
                          check=True).stdout.split()
    for row, level in zip(rows, ours):
        expected = fluids_level(row)
        if abs(float(level) - expected) > TOLERANCE_DB:
            failures += 1
            print("example %s: ours %s, fluids %.4f" % (row, level, expected))
    print("examples: %d checked" % len(rows))
    # The duty table across the catalogue, with the inputs the engine derived for each duty.
    out = subprocess.run([tables, "--duties", data], capture_output=True, text=True,
                         check=True).stdout
    worst = 0.0
    count = 0
    for line in out.splitlines():
        f = line.split()
        published = float(f[6])
        row = dict(zip(INPUTS, map(float, f[7:])))
        expected = fluids_level(row)
        count += 1
        worst = max(worst, abs(published - expected))
        if abs(published - expected) > TOLERANCE_DB:
            failures += 1
            if failures < 20:
                print("DN %s opening %s p1 %s bar %s C x %s: ours %.4f, fluids %.4f"
                      % (f[0], f[1], f[2], f[3], f[4], published, expected))
    print("duties: %d checked, largest difference %.2e dB" % (count, worst))
    if count < 1000:
        print("the duty table is missing")
        failures += 1
    return failures


def check_water(probe):
    from iapws import IAPWS95
    failures = 0
    out = subprocess.run([probe, "water"], capture_output=True, text=True, check=True).stdout
    table = {int(f[0]): (float(f[1]), float(f[2])) for f in map(str.split, out.splitlines())}
    for t in (1, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 100, 120, 150, 175, 200):
        rho, c = table[t]
        saturated = IAPWS95(T=t + 273.15, x=0)
        # Density along saturation within 0.01 %.
        if abs(rho / saturated.rho - 1.0) > 1e-4:
            failures += 1
            print("%d C: density %.3f, IAPWS-95 %.3f" % (t, rho, saturated.rho))
        # Speed of sound within 0.05 % where the polynomial is fitted (at 1 atm), within
        # 0.1 % up to 150 C; above, only the shown figure uses it.
        if t <= 95:
            reference, limit = IAPWS95(T=t + 273.15, P=0.101325).w, 5e-4
        elif t <= 150:
            reference, limit = saturated.w, 1e-3
        else:
            reference, limit = saturated.w, 5e-2
        if abs(c / reference - 1.0) > limit:
            failures += 1
            print("%d C: speed of sound %.2f, IAPWS-95 %.2f" % (t, c, reference))
    print("water: %d temperatures checked" % 17)
    return failures


def main():
    if sys.argv[1] == "noise":
        failures = check_noise(sys.argv[2], sys.argv[3], sys.argv[4])
    else:
        failures = check_water(sys.argv[2])
    print("FAILED: %d" % failures if failures else "agree")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
