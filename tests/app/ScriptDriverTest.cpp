/*
 * Checks the script line parser on its own, then the whole game from the outside, by its exit
 * code, stderr and JSON answers. The parser test turns single lines into a verb and arguments. The
 * other tests hand RunGame a script and command-line flags and read back one answer per executed
 * command. The expected exit codes are 0 when the script runs through, 1 when a command fails, and
 * 2 when flags, scene or data folder keep the game from starting. Since a failed command ends the
 * run, the number of answers is checked before any of them is indexed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/ScriptLine.h"
#include "support/GameProcess.h"

namespace wm::test {
namespace {

using ::testing::HasSubstr;

// A file that cannot be opened gives an empty string and no error, so a wrong path shows up only
// in the caller's checks.
std::string ReadFile(const std::string& path) {
    std::stringstream s;
    s << std::ifstream(path).rdbuf();
    return s.str();
}

TEST(ScriptLine, SplitsWordsQuotesEscapesAndComments) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"frames 10", {"frames", "10"}},
        {"  tap   \"Play Now\"  # a comment", {"tap", "Play Now"}},
        {R"(type Field "say \"hi\" \\ bye")", {"type", "Field", R"(say "hi" \ bye)"}},
        {"find A/B#C", {"find", "A/B#C"}},
    };
    for (const auto& c : cases) {
        std::string error;
        auto parsed = ScriptLine::Parse(c.line, error);
        ASSERT_TRUE(parsed) << c.line;
        std::vector<std::string> words{parsed->verb()};
        for (size_t i = 0; i < parsed->argCount(); ++i) words.push_back(parsed->arg(i));
        EXPECT_EQ(words, c.words) << c.line;
    }
    // The error text tells the two kinds of failed parse apart: it stays empty when the line holds
    // nothing to run, and is filled when the line is malformed.
    std::string error;
    EXPECT_FALSE(ScriptLine::Parse("# only a comment", error));
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(ScriptLine::Parse("tap \"open", error));
    EXPECT_EQ(error, "unterminated quote");
}

TEST(Script, DemoScriptLoadsRunsAndDumps) {
    const auto run = RunGame(ReadFile(std::string(WENDMOOR_TEST_DIR) + "/scripts/demo.script"), "--scene Demo");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 7u);
    for (const auto& a : run.answers) EXPECT_TRUE(a["ok"].get<bool>()) << a.dump();
    EXPECT_EQ(run.answers[0]["active"]["name"], "Demo");
    EXPECT_EQ(run.answers[1]["frame"], 3);
    EXPECT_EQ(run.answers[2]["exists"], true);
    EXPECT_EQ(run.answers[2]["active"], true);
    EXPECT_EQ(run.answers[3]["exists"], true);
    EXPECT_EQ(run.answers[3]["active"], false);
    EXPECT_EQ(run.answers[4]["path"], "Boxes");
    EXPECT_EQ(run.answers[4]["components"][0]["type"], "Transform");
    EXPECT_EQ(run.answers[6]["cmd"], "quit");
}

TEST(Script, SameScriptAndSeedGiveTheSameOutput) {
    // The answers are compared whole, so anything in a dump or scene answer that depends on real
    // time or on memory addresses would break this test.
    const std::string script = "frames 5\ndump \"Boxes/Red Box\"\nwait 1\nscene\n";
    const auto a = RunGame(script, "--scene Demo --seed 7");
    const auto b = RunGame(script, "--scene Demo --seed 7");
    ASSERT_EQ(a.exitCode, 0);
    EXPECT_EQ(a.answers, b.answers);
}

TEST(Script, FailedCommandStopsTheRunWithStatusOne) {
    const auto run = RunGame("frames 1\ndump Nowhere\nframes 1\n", "--scene Demo");
    EXPECT_EQ(run.exitCode, 1);
    // Two answers for three commands: the failed dump still answers, and the last frames command
    // is not run.
    ASSERT_EQ(run.answers.size(), 2u);
    EXPECT_EQ(run.answers[1]["ok"], false);
    EXPECT_EQ(run.answers[1]["error"], "no object at 'Nowhere'");
}

TEST(Script, WrongUsageAndUnknownVerbsAnswerWithAnError) {
    // Each script gets a game of its own, because the first failure would end a shared run and
    // leave the later lines untested.
    const char* scripts[] = {"frames\n", "frames -2\n", "wait soon\n", "bogus\n", "find-type NoSuchType\n",
                             "wait-scene Elsewhere 0.1\n", "call Floor Transform Nothing\n", "screenshot\n", "ui-check now\n"};
    for (const char* s : scripts) {
        const auto run = RunGame(s, "--scene Demo");
        EXPECT_EQ(run.exitCode, 1) << s;
        ASSERT_EQ(run.answers.size(), 1u) << s;
        EXPECT_EQ(run.answers[0]["ok"], false) << s;
        EXPECT_TRUE(run.answers[0]["error"].is_string()) << s;
    }
}

TEST(Script, AHeadlessScreenshotFailsSayingItNeedsTheWindow) {
    const auto run = RunGame("screenshot /tmp/never.png\n", "--scene Demo");
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.answers.size(), 1u);
    EXPECT_EQ(run.answers[0]["cmd"], "screenshot");
    EXPECT_NE(run.answers[0]["error"].get<std::string>().find("needs the window"), std::string::npos) << run.answers[0];
}

TEST(CommandLine, BadFlagsAndUnusableDataFoldersExitTwo) {
    const auto badFlag = RunGame("", "--no-such-flag");
    EXPECT_EQ(badFlag.exitCode, 2);
    EXPECT_NE(badFlag.stderrText.find("no-such-flag"), std::string::npos);

    // On Linux /proc/version is a regular file, so no folder can exist or be made below it,
    // whatever rights the test runs with.
    const auto badData = RunGame("", "", "/proc/version/inside");
    EXPECT_EQ(badData.exitCode, 2);
    EXPECT_NE(badData.stderrText.find("data folder"), std::string::npos);

    const auto badScene = RunGame("", "--scene Nowhere");
    EXPECT_EQ(badScene.exitCode, 2);
}

// Each error names what was given, the rule and its limit.
TEST(Script, BadLinesAnswerWithAnErrorThatNamesTheRule) {
    // The script is a std::string because one case holds a NUL, which would end a C string early.
    // Its length of 12 is given by hand: "frames 1" is 8 characters, the NUL is the ninth, then
    // come a space, the 2 and the newline. The reported column 9 therefore counts from one.
    const struct {
        std::string script;
        const char* says;
    } cases[] = {
        {"frames 1e20\n", "from 0 to 100000000, not '1e20'"},
        {"frames 2.5\n", "whole number of frames"},
        {std::string("frames 1\0 2\n", 12), "NUL byte at column 9"},
        {"set-date 1969-12-31\n", "from 1970-01-01 on"},
    };
    for (const auto& c : cases) {
        const auto run = RunGame(c.script, "--scene Demo");
        EXPECT_EQ(run.exitCode, 1) << c.script;
        ASSERT_EQ(run.answers.size(), 1u) << c.script;
        EXPECT_THAT(run.answers[0]["error"].get<std::string>(), HasSubstr(c.says)) << c.script;
    }
}

TEST(Script, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // The literal is split after \xBF because a hex escape takes in every hex digit that follows,
    // and the f of "frames" is one.
    const auto run = RunGame("\xEF\xBB\xBF" "frames 2\n", "--scene Demo");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.answers[0]["frame"], 2);
}

TEST(CommandLine, FlagsOutOfRangeOrForTheWindowAloneRefuseToStart) {
    const struct {
        const char* args;
        const char* says;
    } cases[] = {
        {"--date 1969-12-31", "from 1970-01-01 on"},
        {"--screen 99999x99999", "from 1 to 16384"},
        {"--screenshot shot.png", "--screenshot is for the window"},
        {"--window 540x1170", "--window is for the window"},
        {"--bench-frames 10", "--bench-frames is for the window"},
    };
    for (const auto& c : cases) {
        // The script is empty, so the exit code comes from the flags alone. The three window flags
        // carry plausible values and are refused because this run has no window.
        const auto run = RunGame("", c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_THAT(run.stderrText, HasSubstr(c.says)) << c.args;
    }
}

}  // namespace
}  // namespace wm::test
