#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// Where the built programs, data/ and the manuals lie, and where the sources are. ctest hands
// both to every suite in its environment rather than compiling them in, so a clone in another
// folder compiles to the same objects and shares the compiler cache.
inline std::string TestFolderFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        std::fprintf(stderr, "%s is not set: run this suite through ctest\n", name);
        std::abort();
    }
    return value;
}

// The folder of the built executables (quelm, quelm-cli), data/ and help.pdf.
inline const std::string& TestBinDir() {
    static const std::string folder = TestFolderFromEnvironment("QUELM_BIN_DIR");
    return folder;
}

// The root of the source tree.
inline const std::string& TestSourceDir() {
    static const std::string folder = TestFolderFromEnvironment("QUELM_SOURCE_DIR");
    return folder;
}

// The built noise correction files, as the sizing run takes them.
inline const char* TestDataDir() {
    static const std::string data = TestBinDir() + "/data";
    return data.c_str();
}
