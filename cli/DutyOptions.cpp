/*
 * Ties the duty options to the fields of DutyEntry and tells whether any of them was used.
 * AddDutyOptions has to run on the same CLI::App first, because get_option throws for a name that
 * was never added. DutyOptionsGiven then makes sense only after parsing, since it relies on the
 * counts that parsing leaves.
 */
#include "cli/DutyOptions.h"

#include "cli/CommandLine.h"

namespace {

// A name listed here must also be added in AddDutyOptions with the same spelling.
const char* const kDutyOptionNames[] = {"--dp",         "--flow",     "--kv",       "--cv",
                                        "--p1",         "--temp",     "--noise",    "--series",
                                        "--circuit-dp", "--min-flow", "--max-flow", "--authority"};

}  // namespace

void AddDutyOptions(CLI::App& command, DutyEntry& duty, std::string& dataDir) {
    AddValueOption(command, "--dp", duty.pressureDrop);
    AddValueOption(command, "--flow", duty.flow);
    AddValueOption(command, "--kv", duty.kv);
    AddValueOption(command, "--cv", duty.cv);
    AddValueOption(command, "--p1", duty.inletPressure);
    AddValueOption(command, "--temp", duty.temperature);
    command.add_flag("--noise", duty.noise);
    AddValueOption(command, "--series", duty.series);
    AddValueOption(command, "--noise-method", duty.noiseMethod);
    AddValueOption(command, "--circuit-dp", duty.circuitDrop);
    AddValueOption(command, "--min-flow", duty.minFlow);
    AddValueOption(command, "--max-flow", duty.maxFlow);
    AddValueOption(command, "--authority", duty.authority);
    AddValueOption(command, "--data-dir", dataDir);
}

bool DutyOptionsGiven(const CLI::App& command) {
    for (const char* name : kDutyOptionNames) {
        if (command.get_option(name)->count() > 0) return true;
    }
    return false;
}
