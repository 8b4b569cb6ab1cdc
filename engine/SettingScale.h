#pragma once

// The handwheel setting and how the control series states it as a percentage.

// Percentage (%) that a control-series valve shows for a handwheel setting 1.0 ... 9.0:
// the setting maps linearly onto 21 ... 90, and 90 is 100 percent (1.0 gives 23.3 %).
double ControlSeriesPercent(double setting);
// Handwheel setting for a control-series percentage (%), the inverse of the above.
double SettingForControlPercent(double percent);
