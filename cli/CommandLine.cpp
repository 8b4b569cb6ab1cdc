/*
 * Wraps CLI11 so that the commands share their help, their value options and their way of
 * reporting mistakes. A command fills its CLI::App through SetHelpText and AddValueOption, then
 * calls ParseCommand, which turns CLI11's exceptions into a ParseResult. The two ends depend on
 * each other: the expected(0, 1) set on an option is how ParseCommand later finds those that must
 * not stay empty.
 */
#include "cli/CommandLine.h"

#include <cstdio>
#include <memory>

#include "cli/ExitCodes.h"

namespace {

class FixedHelp : public CLI::Formatter {
public:
    explicit FixedHelp(const char* text) : m_text(std::string(text) + "\n" + kExitCodesHelp) {}
    std::string make_help(const CLI::App*, std::string, CLI::AppFormatMode) const override {
        return m_text;
    }

private:
    std::string m_text;
};

}  // namespace

void SetHelpText(CLI::App& command, const char* text) {
    command.formatter(std::make_shared<FixedHelp>(text));
}

CLI::Option* AddValueOption(CLI::App& command, const std::string& name, std::string& value) {
    return command.add_option(name, value)
        ->expected(0, 1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

ParseResult ParseCommand(CLI::App& command, int argc, char** argv, std::string& error) {
    // Unknown arguments are collected rather than thrown, so they can be named our way.
    command.allow_extras();
    try {
        command.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(command.help().c_str(), stdout);
        return ParseResult::HelpShown;
    } catch (const CLI::ParseError& e) {
        error = e.what();
        return ParseResult::Refused;
    }
    for (const std::string& extra : command.remaining()) {
        // The separator can be among the leftovers; without this skip it would be reported as an
        // unknown option.
        if (extra == "--") continue;
        error = "unknown option '" + extra + "'";
        return ParseResult::Refused;
    }
    for (const CLI::Option* option : command.get_options()) {
        if (option->get_expected_max() == 1 && option->get_expected_min() == 0 &&
            option->count() > 0 && option->as<std::string>().empty()) {
            error = option->get_name() + " needs a value";
            return ParseResult::Refused;
        }
    }
    return ParseResult::Parsed;
}
