// quelm.cli: quelm-cli's command grammar run inside the page, its output captured as bytes.
#include "web/CliBinding.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "cli/CliMain.h"

namespace {

// The commands the page runs: those that need no toolkit.
const CliCommand kPageCommands[] = {kSizeCliCommand, kExportCliCommand, kExplainCliCommand,
                                    kBalanceCliCommand};

// Points a standard stream's descriptor at a file for the length of one command, so that
// everything the command writes (printf, fputs, fwrite) lands there byte for byte.
class Redirect {
public:
    Redirect(int descriptor, const char* path) : m_descriptor(descriptor) {
        m_saved = dup(descriptor);
        const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (file >= 0) {
            dup2(file, descriptor);
            close(file);
        }
    }
    ~Redirect() {
        if (m_saved < 0) return;
        dup2(m_saved, m_descriptor);
        close(m_saved);
    }
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    int m_descriptor;
    int m_saved = -1;
};

}  // namespace

int RunPageCli(const std::vector<std::string>& arguments) {
    std::vector<std::string> words = {"quelm-cli"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    std::fflush(stderr);
    int code = 0;
    {
        Redirect out(STDOUT_FILENO, kCliStdoutPath);
        Redirect err(STDERR_FILENO, kCliStderrPath);
        code = RunCli(static_cast<int>(words.size()), argv.data(), kPageCommands,
                      std::size(kPageCommands));
        std::fflush(stdout);
        std::fflush(stderr);
    }
    return code;
}
