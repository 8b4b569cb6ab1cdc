#pragma once

#include <QString>

// Each command's prompt (shown in the status bar while its menu item is highlighted or the
// mouse rests on its button) and tool tip. Empty where the command has none.
QString CommandPrompt(int id);
QString CommandToolTip(int id);
