#include <gtest/gtest.h>

#include <filesystem>

#include "../support/TestFiles.h"
#include "platform/core/InstalledFiles.h"

namespace fs = std::filesystem;

// The build folder keeps data/ beside the program; an installed program finds it under
// share/ beside bin/; with neither, the name beside the program is the one reported.
TEST(InstalledFiles, BesideTheProgramFirstThenTheInstalledPlace) {
    struct Case {
        bool beside;
        bool installed;
        const char* expected;  // relative to the prefix
    };
    const Case cases[] = {
        {true, true, "bin/data"},
        {true, false, "bin/data"},
        {false, true, "share/quelm-valves/data"},
        {false, false, "bin/data"},
    };
    for (const Case& c : cases) {
        TempFolder prefix;
        fs::create_directories(prefix.Path() / "bin");
        if (c.beside) fs::create_directories(prefix.Path() / "bin/data");
        if (c.installed) fs::create_directories(prefix.Path() / "share/quelm-valves/data");
        const std::string found = FindShippedPath((prefix.Path() / "bin").u8string(), "data",
                                                  "../share/quelm-valves/data");
        EXPECT_EQ(fs::u8path(found), prefix.Path() / c.expected)
            << "beside " << c.beside << ", installed " << c.installed;
    }
}
