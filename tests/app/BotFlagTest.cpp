// The autoplayer's command-line flag: an optional number of levels.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace wm::test {
namespace {

// Builds an argv as main would get it. The program name goes in before the pointers are taken,
// since inserting later could move the strings and leave the pointers dangling.
std::optional<AppOptions> ParseWords(std::vector<std::string> words, int& exitCode) {
    words.insert(words.begin(), "wendmoor");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), exitCode);
}

// A bare flag means one level, and a value may follow as the next word or after an equals sign.
// Zero, negative numbers and words are refused.
TEST(BotFlag, TakesAnOptionalWholeNumberOfLevels) {
    struct Case {
        std::vector<std::string> words;
        std::optional<int> levels;  // nullopt: no bot
        bool parses;
    };
    const Case cases[] = {
        {{}, std::nullopt, true},
        {{"--bot"}, 1, true},
        {{"--bot", "3"}, 3, true},
        {{"--bot", "--offline"}, 1, true},  // the next flag is not its value
        {{"--bot=2"}, 2, true},
        {{"--bot", "0"}, std::nullopt, false},
        {{"--bot", "two"}, std::nullopt, false},
        {{"--bot", "-1"}, std::nullopt, false},
        {{"--bot-seconds", "0"}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& w : c.words) shown += w + " ";
        // Starts at 0, so the 2 expected after a refusal must have been set by the parser.
        int exitCode = 0;
        const auto options = ParseWords(c.words, exitCode);
        ASSERT_EQ(options.has_value(), c.parses) << shown;
        // A refused line has no options to look at, so its levels entry in the table is not
        // compared.
        if (!options) {
            EXPECT_EQ(exitCode, 2) << shown;
            continue;
        }
        EXPECT_EQ(options->bot, c.levels) << shown;
    }
}

}  // namespace
}  // namespace wm::test
