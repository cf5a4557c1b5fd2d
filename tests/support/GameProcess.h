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

// A first run's age gate answered (born on 1 June 1996: thirty on the tests' 1 June 2026), in
// five script lines.
inline const std::string kPastTheAgeGate =
    "frames 1\n"
    "select \"Canvas/AgeCheckPanel/Day\" \"1\"\n"
    "select \"Canvas/AgeCheckPanel/Month\" \"6\"\n"
    "select \"Canvas/AgeCheckPanel/Year\" \"1996\"\n"
    "tap \"OK\"\n";

}  // namespace wm::test
