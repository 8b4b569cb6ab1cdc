#pragma once

#include <string>
#include <vector>

// The screen the start-up runs show their windows on, and what their environment gets for it.
struct DisplayForRuns {
    std::string name;                      // "Xvfb :5", "display :0" or "offscreen"
    std::vector<std::string> environment;  // "NAME=value" entries for the runs
};

// A private X server (Xvfb, 1600 by 1000 pixels of 24 bits), which lives until the program
// ends, when Xvfb is on the PATH; else the session's X display (DISPLAY); else Qt's offscreen
// platform, which paints into memory only.
DisplayForRuns OpenDisplayForRuns();
