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

// A new empty folder under the system's temporary folder, removed when the test process ends.
std::string FreshDataDir();

// A first run's age gate answered (born on 1 June 1996: thirty on the tests' 1 June 2026), in
// five script lines.
inline const std::string kPastTheAgeGate =
    "frames 1\n"
    "select \"Canvas/AgeCheckPanel/Day\" \"1\"\n"
    "select \"Canvas/AgeCheckPanel/Month\" \"6\"\n"
    "select \"Canvas/AgeCheckPanel/Year\" \"1996\"\n"
    "tap \"OK\"\n";

// A player past the age gate, the intro and the control tutorial, whose story stands at
// position `position` of plan `plan`; then the home menu with its loading bar done.
inline std::string SavedGameAt(int plan, int position) {
    return kPastTheAgeGate + "set-pref control_t int 1\nset-pref mcutscene int 1\nset-pref cpKey int " +
           std::to_string(plan) + "\nset-pref cp_level_key int " + std::to_string(position) +
           "\nwait-scene Home 5\nwait 5.2\n";
}

// The run's answers to `cmd`, in order.
inline std::vector<nlohmann::json> AnswersTo(const ScriptRun& run, const std::string& cmd) {
    std::vector<nlohmann::json> found;
    for (const auto& a : run.answers)
        if (a.value("cmd", "") == cmd) found.push_back(a);
    return found;
}

// The run's last answer to `cmd`, or null.
inline nlohmann::json LastAnswer(const ScriptRun& run, const std::string& cmd) {
    nlohmann::json found;
    for (const auto& a : run.answers)
        if (a.value("cmd", "") == cmd) found = a;
    return found;
}

}  // namespace wm::test
