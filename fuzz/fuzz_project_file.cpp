// Feeds any bytes to the project file (.qvp) reader. What it accepts must be written back to
// bytes that read as the same project, and those bytes must come back unchanged once more.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document/ProjectFile.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ProjectContents read;
    std::string error;
    std::string notice;
    if (!ReadProjectFile(bytes, read, error, notice)) {
        Check(!error.empty());
        Check(read.valves.empty());
        return 0;
    }
    const std::string written = WriteProjectFile(read);
    ProjectContents again;
    Check(ReadProjectFile(written, again, error, notice));
    Check(again.data == read.data);
    Check(again.valves.size() == read.valves.size());
    // Texts that were not UTF-8 in the file cannot be, JSON being UTF-8; a second round keeps
    // everything.
    Check(WriteProjectFile(again) == written);
    for (std::size_t i = 0; i < read.valves.size(); ++i)
        Check(again.valves[i].m_duty == read.valves[i].m_duty);
    // The clipboard form carries the same valves.
    Check(ValvesFromProjectForm(ValvesAsProjectForm(again.valves)) == again.valves);
    return 0;
}
