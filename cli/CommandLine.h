#pragma once

#include <CLI/CLI.hpp>
#include <string>

// What every quelm-cli command shares in reading its arguments with CLI11.

// Our own help text in place of CLI11's generated one, so each command keeps its wording; the
// exit codes that hold for every command follow it.
void SetHelpText(CLI::App& command, const char* text);

// An option that takes one value (--name VALUE or --name=VALUE). Given without a value it is
// still counted, with an empty value, so the command can say "--name needs a value" instead of
// taking the next option as the value; given twice, the last one counts.
CLI::Option* AddValueOption(CLI::App& command, const std::string& name, std::string& value);

enum class ParseResult { Parsed, HelpShown, Refused };

// Parses argv (argv[0] is the command's own name). Prints the help text on stdout for -h or
// --help; on a mistake sets `error` to a message such as "unknown option '--x'" or "--dp needs
// a value". Arguments after "--" are positional whatever they look like.
ParseResult ParseCommand(CLI::App& command, int argc, char** argv, std::string& error);
