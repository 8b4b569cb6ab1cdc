#include "fuzz/FuzzCheck.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace fuzz {

namespace {

// The file's name is random, so that parallel runs never share it; it goes when the run ends.
struct InputFile {
    std::string path;
    InputFile() {
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
        Check(!error, "a temporary folder");
        path = (folder / ("quelm-fuzz-" + std::to_string(std::random_device{}()))).string();
    }
    ~InputFile() { std::remove(path.c_str()); }
};

}  // namespace

std::string WriteInputFile(std::string_view bytes) {
    static const InputFile file;
    std::ofstream out(file.path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    Check(out.good(), "writing the input file");
    return file.path;
}

}  // namespace fuzz
