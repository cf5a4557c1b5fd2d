#pragma once
// Runs the real game binary headless on a script and collects its JSON answers.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wm::test {

struct ScriptRun {
    int exitCode = -1;
    std::vector<nlohmann::json> answers;
    std::string stderrText;
};

// `script` is the script's text; `extraArgs` are more flags. A fresh data folder unless given.
ScriptRun RunGame(const std::string& script, const std::string& extraArgs = "", const std::string& dataDir = "");

// A new empty folder under the system's temporary folder.
std::string FreshDataDir();

}  // namespace wm::test
