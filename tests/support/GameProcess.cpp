/*
 * Runs the game through a shell and gathers a ScriptRun: the script goes in by file, stdout comes
 * through a pipe as one JSON value per line, and stderr is read from a file after the process
 * ends.
 */
#include "support/GameProcess.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace wm::test {

namespace fs = std::filesystem;

namespace {

// Every folder handed out goes when the test process ends, so runs leave no data behind.
std::vector<std::string>& MadeDirs() {
    static std::vector<std::string> dirs;
    return dirs;
}

void RemoveMadeDirs() {
    std::error_code ec;
    for (const std::string& dir : MadeDirs()) fs::remove_all(dir, ec);
}

}  // namespace

std::string FreshDataDir() {
    std::string pattern = (fs::temp_directory_path() / "wendmoor-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return "";
    // MadeDirs() runs before atexit, so its static list is built first and destroyed only after
    // the handler has walked it.
    if (MadeDirs().empty()) std::atexit(RemoveMadeDirs);
    MadeDirs().push_back(pattern);
    return pattern;
}

ScriptRun RunGame(const std::string& script, const std::string& extraArgs, const std::string& dataDir) {
    const std::string dir = FreshDataDir();
    const std::string scriptPath = dir + "/script.txt";
    const std::string errPath = dir + "/stderr.txt";
    std::ofstream(scriptPath) << script;
    const std::string data = dataDir.empty() ? dir + "/data" : dataDir;
    const std::string command = std::string(WENDMOOR_BINARY) + " --headless --data '" + data + "' --script '" +
                                scriptPath + "' " + extraArgs + " 2>'" + errPath + "'";
    ScriptRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string line;
    char buffer[65536];
    while (fgets(buffer, sizeof buffer, pipe)) {
        line += buffer;
        // fgets returns at most 65535 characters, so a 70000-character line is joined from two
        // reads before parsing.
        if (!line.empty() && line.back() == '\n') {
            // With exceptions off, a line that is not JSON becomes a discarded value and keeps its
            // place.
            run.answers.push_back(nlohmann::json::parse(line, nullptr, false));
            line.clear();
        }
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream err;
    err << std::ifstream(errPath).rdbuf();
    run.stderrText = err.str();
    // The default data folder goes too; a caller's own dataDir outlives the run.
    fs::remove_all(dir);
    return run;
}

}  // namespace wm::test
