#pragma once

#include <string>

#include "document/Quelm2Doc.h"

// A record whose every field names the field and the valve's position, so that a text on a
// page tells which valve and which field it came from.
inline CValveRecord NumberedValve(int position) {
    const std::string n = std::to_string(position);
    return CValveRecord("size " + n, "opening " + n, "drop " + n, "flow " + n, "kv " + n,
                        "inlet " + n, "noise " + n, "temp " + n, "cav " + n, "note " + n);
}

// A project of `count` numbered valves, named Valve 1 .. Valve count.
inline void FillDocument(CQuelm2Doc& document, int count, const std::string& title = "plant.qlm") {
    document.OnNewDocument();
    document.SetTitle(title);
    for (int i = 0; i < count; ++i)
        document.AddValve(NumberedValve(i));
}
