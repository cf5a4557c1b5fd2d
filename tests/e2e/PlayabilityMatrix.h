#pragma once
// One line of the house's playability matrix in the test log, from a run that played a level
// with `bot` between two `time` commands: type, how it was reached, completed (or what the bot
// waited for), game seconds, coins.

#include <iostream>
#include <string>

#include "support/GameProcess.h"

namespace wm::test {

// Game seconds between the run's first two `time` answers; -1 when the bot stopped the run
// before the second.
inline int GameSecondsOfBot(const ScriptRun& run) {
    const auto times = AnswersTo(run, "time");
    if (times.size() < 2) return -1;
    return static_cast<int>(times[1]["time"].get<double>() - times[0]["time"].get<double>());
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
