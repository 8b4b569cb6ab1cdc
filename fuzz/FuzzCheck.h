#pragma once

// What every fuzz target shares: a failed check is a finding, reported by libFuzzer as a
// crash with the input that caused it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

inline void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The pieces of the bytes between separators (an empty input is one empty piece).
inline std::vector<std::string> Split(std::string_view bytes, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = bytes.find(separator, start);
        pieces.emplace_back(bytes.substr(start, end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// A file of the fuzzer's own (one per process) holding the bytes, for readers that read
// files; the path is the same for every input of the run.
std::string WriteInputFile(std::string_view bytes);

}  // namespace fuzz
