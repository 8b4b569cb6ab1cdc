#pragma once

// The exit codes of quelm-cli, one set for every command.
constexpr int kExitOk = 0;               // done
constexpr int kExitInputUnreadable = 1;  // a project, batch file or batch line could not be read
constexpr int kExitUsage = 2;            // wrong arguments, or a value the command refuses
constexpr int kExitOutputFailed = 3;     // the output could not be written

// The codes as every help text names them.
constexpr char kExitCodesHelp[] =
    "Exit codes (the same for every command): 0 done; 1 an input that could not be read (a\n"
    "project file, a batch file or a line of it); 2 wrong usage (an unknown option, a missing\n"
    "or refused value, an output that is the project itself); 3 the output could not be\n"
    "written (a full disk, a missing folder).\n";
