// Feeds any bytes as the duty options of a command line (arguments split at NUL bytes), then
// reads the duty as `size` does. Nothing may escape the parser; a duty it accepts has finite
// values in base units and a required Kv that is a number.

#include <cmath>

#include "cli/CommandLine.h"
#include "cli/DutyOptions.h"
#include "cli/SizeDuty.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments = fuzz::Split(fuzz::Bytes(data, size), '\0');
    arguments.insert(arguments.begin(), "size");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    CLI::App command;
    DutyEntry entry;
    std::string dataDir;
    AddDutyOptions(command, entry, dataDir);
    std::string error;
    // Help goes to stdout; the fuzzer's own output does not mind.
    const ParseResult parsed =
        ParseCommand(command, static_cast<int>(arguments.size()), argv.data(), error);
    fuzz::Check((parsed == ParseResult::Refused) == !error.empty(),
                "a refusal, and only a refusal, says why");
    if (parsed != ParseResult::Parsed) return 0;

    ResolvedDuty duty;
    std::string message;
    if (!ResolveDuty(entry, duty, message)) {
        fuzz::Check(!message.empty(), "a refused duty says why");
        return 0;
    }
    const SizingInput& input = duty.input;
    for (double value : {input.pressureDrop, input.flow, input.inletPressure, input.temperature})
        fuzz::Check(std::isfinite(value), "an accepted duty has finite values");
    fuzz::Check(!std::isnan(input.kv), "the required Kv is a number");
    fuzz::Check(input.useParameters == (entry.kv.empty() && entry.cv.empty()),
                "the mode follows --kv and --cv");
    return 0;
}
