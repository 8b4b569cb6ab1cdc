#include "cli/Commands.h"

#include <cstdio>

int RunExportCommand(int, char**) {
    std::fputs("quelm-cli export: not available yet\n", stderr);
    return 1;
}
