// The page's way into the C++: the exported functions its script calls.
#include <emscripten/emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "web/CliBinding.h"
#include "web/PageApi.h"

int main() {
    // The runtime starts with a mask that takes every permission away, so a file saved with
    // the usual permissions could not be read back.
    umask(022);
    mkdir("/quelm/run", 0755);
    // Relative names (a batch file, a project) are the user's folder's, as in a shell.
    chdir("/home/web_user");
    return 0;
}

extern "C" {

// quelm.cli: `arguments` is a JSON array of the words after "quelm-cli"; gives the exit code,
// the output is in kCliStdoutPath and kCliStderrPath.
EMSCRIPTEN_KEEPALIVE int quelm_cli(const char* arguments) {
    std::vector<std::string> words;
    const nlohmann::json parsed = nlohmann::json::parse(arguments, nullptr, false);
    if (parsed.is_array()) {
        for (const nlohmann::json& word : parsed)
            words.push_back(word.is_string() ? word.get<std::string>() : word.dump());
    }
    return RunPageCli(words);
}

// One request of the page (a JSON object with "op"), answered as JSON text; the answer stays
// valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* quelm_call(const char* request) {
    static std::string answer;
    answer = AnswerPageRequest(request);
    return answer.c_str();
}
}
