// Feeds any bytes to the noise correction file reader, once from memory and once streamed from
// a file through its fixed buffer: both readings must agree, and every value must be one that
// single precision can hold, as the data files' rules say.

#include <cmath>

#include "engine/NoiseTable.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);

    // An exact copy, no terminator: a read past the end is a finding of AddressSanitizer.
    const std::vector<char> text(bytes.begin(), bytes.end());
    double fromMemory[kDlfValueCount];
    const bool whole = ParseDlfValues(text.data(), text.size(), fromMemory);
    for (double value : fromMemory) {
        fuzz::Check(!std::isnan(value), "no value is NaN");
        fuzz::Check(static_cast<double>(static_cast<float>(value)) == value,
                    "every value is single precision");
    }

    DlfTable table;
    const std::string path = fuzz::WriteInputFile(bytes);
    fuzz::Check(path.size() < kDlfPathCapacity, "the path fits");
    path.copy(table.path, path.size());
    fuzz::Check(table.Load(), "a regular file loads");
    for (int k = 0; k < kDlfValueCount; ++k) {
        fuzz::Check(table.values[k] == fromMemory[k],
                    "the file gives the values the same text gives in memory");
    }
    fuzz::Check(table.whole == whole, "the file and the same text in memory agree on damage");
    return 0;
}
