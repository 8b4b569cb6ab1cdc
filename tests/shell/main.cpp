#include "platform/qt/ApplicationSettings.h"
#include "tests/support/GuiTestMain.h"

// No desktop tools: nothing outlives a test in its home, and no PDF viewer ever starts.
int main(int argc, char** argv) {
    return RunGuiTests(argc, argv, true, [] { SetSettingsLocation(); });
}
