#include "cli/Commands.h"

#include <cstdio>

int RunReportCommand(int, char**) {
    std::fputs("quelm-cli report: not available yet\n", stderr);
    return 1;
}
