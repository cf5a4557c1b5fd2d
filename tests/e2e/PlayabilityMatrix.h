#pragma once
// One line of the house's playability matrix in the test log, from a run that played a level
// with `bot` between two `time` commands: type, how it was reached, completed (or what the bot
// waited for), game seconds, coins.

#include <iostream>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace wm::test {

// Game seconds between the run's first two `time` answers; -1 when the bot stopped the run
// before the second.
inline int GameSecondsOfBot(const ScriptRun& run) {
    const auto times = AnswersTo(run, "time");
    if (times.size() < 2) return -1;
    return static_cast<int>(times[1]["time"].get<double>() - times[0]["time"].get<double>());
}

constexpr int kChecklistRows = 12;  // the house's checklist holds this many rows

// Script lines that look up each row of the level's checklist and its tick, after the bot.
inline std::string ChecklistProbe() {
    std::string lines;
    for (int i = 0; i < kChecklistRows; ++i) {
        const std::string row = "TaskCanvas/TaskListView/TaskRows/TaskRow_" + std::to_string(i);
        lines += "find " + row + "\nfind " + row + "/TaskBox_" + std::to_string(i) + "/TaskTick_" +
                 std::to_string(i) + "\n";
    }
    return lines;
}

// From a run whose last `find`s are `ChecklistProbe`'s: how many rows the checklist shows, and
// which of them are not ticked. A level that ends by its own last step has every row ticked.
struct Checklist {
    int rows = 0;
    std::vector<int> unticked;
};
inline Checklist ChecklistOf(const ScriptRun& run) {
    const auto finds = AnswersTo(run, "find");
    Checklist list;
    const size_t probe = 2 * static_cast<size_t>(kChecklistRows);
    if (finds.size() < probe) return list;
    const size_t first = finds.size() - probe;
    for (int row = 0; row < kChecklistRows; ++row) {
        const size_t i = first + 2 * static_cast<size_t>(row);
        if (!finds[i].value("active", false)) continue;
        ++list.rows;
        if (!finds[i + 1].value("active", false)) list.unticked.push_back(row);
    }
    return list;
}

// `coins` is what the level paid, or "none" where no level-complete screen pays.
inline void PrintMatrixLine(int type, const std::string& reached, const ScriptRun& run, const std::string& coins) {
    const auto bot = LastAnswer(run, "bot");
    const std::string outcome =
        bot.value("completed", false) ? "completed" : "failed: " + bot.value("error", "no answer from the bot");
    std::cout << "type " << type << " | " << reached << " | " << outcome << " | " << GameSecondsOfBot(run)
              << " game s | coins " << coins << "\n";
}

}  // namespace wm::test
