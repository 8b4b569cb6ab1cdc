#pragma once

// The sub-commands of quelm-cli. Each takes its own name as argv[0] followed by its arguments,
// and returns the process's exit code.
int RunSizeCommand(int argc, char** argv);
int RunExportCommand(int argc, char** argv);
int RunReportCommand(int argc, char** argv);
int RunChartCommand(int argc, char** argv);
int RunExplainCommand(int argc, char** argv);
int RunBalanceCommand(int argc, char** argv);
