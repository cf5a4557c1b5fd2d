// The game in a real window (under a virtual display when there is no screen): what it
// draws where, its frame-rate measure, and how it fails without a display.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

#include "support/GameProcess.h"
#include "support/WindowedProcess.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;

// Pixels lie row by row from the top, three bytes each with no padding, so rgb holds width *
// height * 3 bytes. A default Picture has no pixel to ask for.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // (x, y) as fractions of the picture from its top left.
    std::array<int, 3> At(float x, float y) const {
        // The cast truncates to a pixel: in a 320x240 picture (0.24, 0.5) is column 76 of row 120,
        // whose bytes start at (120 * 320 + 76) * 3 = 115428. Both fractions must stay below 1, as
        // x = 1 gives the first column of the next row and, in the last row, an index past the
        // end.
        const int px = static_cast<int>(x * static_cast<float>(width)), py = static_cast<int>(y * static_cast<float>(height));
        const size_t i = (static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

// Empty when the file is missing or cannot be decoded. The last argument of stbi_load asks for
// three channels whatever the file stores, which is why the size below uses 3 and not `channels`.
std::optional<Picture> ReadPng(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 3);
    if (!data) return std::nullopt;
    Picture p{w, h, std::vector<unsigned char>(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 3)};
    stbi_image_free(data);
    return p;
}

class WindowedGame : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip returns from SetUp here, but TearDown still runs; dir_ is then empty, which is
        // what its check is for.
        if (auto reason = NoDisplayReason()) GTEST_SKIP() << "windowed runs skipped: " << *reason;
        setenv("WENDMOOR_CONTENT", (std::string(WENDMOOR_TEST_DIR) + "/fixtures").c_str(), 1);
        dir_ = FreshDataDir();
    }
    void TearDown() override {
        // The variable belongs to the whole test process, so left set it would reach the tests
        // that run after this one.
        unsetenv("WENDMOOR_CONTENT");
        if (!dir_.empty()) fs::remove_all(dir_);
    }
    std::string dir_;
};

TEST_F(WindowedGame, ScreenshotShowsEachCameraInItsPlaceWithItsLayersAndTheUiOverThem) {
    const std::string shot = dir_ + "/shot.png";
    const WindowedRun run = RunWindowed("--scene Window --window 320x240 --screenshot '" + shot + "' --after 1");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto picture = ReadPng(shot);
    ASSERT_TRUE(picture) << "no PNG at " << shot;
    EXPECT_EQ(picture->width, 320);
    EXPECT_EQ(picture->height, 240);

    using Rgb = std::array<int, 3>;
    struct Case {
        const char* what;
        float x, y;
        Rgb expected;
    };
    const Case cases[] = {
        {"background, left", 0.05f, 0.4f, {0, 0, 255}},
        {"red box on the left", 0.24f, 0.5f, {255, 0, 0}},
        {"green box on the right", 0.76f, 0.5f, {0, 255, 0}},
        {"the hands layer is not drawn by the main camera", 0.5f, 0.5f, {0, 0, 255}},
        {"the hands camera draws it over the world, bottom right", 0.875f, 0.875f, {255, 255, 0}},
        {"the hands camera keeps the world's background around it", 0.76f, 0.99f, {0, 0, 255}},
        {"a texture tints its surface", 0.24f, 0.708f, {255, 0, 255}},
        {"emission lights a black surface", 0.409f, 0.708f, {0, 255, 0}},
        {"a half-clear surface blends with what is behind", 0.591f, 0.708f, {128, 128, 255}},
        {"a UI image at the top left", 0.05f, 0.02f, {255, 0, 255}},
        {"a placeholder sprite times its image's colour", 0.2875f, 0.083f, {153, 102, 0}},
        {"the filled half of a bar at the top right", 1 - 70.0f / 320, 0.04f, {0, 255, 255}},
        {"the empty half of that bar", 1 - 10.0f / 320, 0.04f, {0, 0, 255}},
        {"an image in a faded-out group is not drawn", 0.5f, 0.04f, {0, 0, 255}},
    };
    // Each channel may be off by 8, which leaves room for rounding: white at half strength over
    // the blue background is 127.5 in red and green, expected here as 128.
    for (const Case& c : cases) {
        const Rgb got = picture->At(c.x, c.y);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], c.expected[k], 8) << c.what;
    }

    // The words at the bottom left take the colour of their tag, not the text's white.
    int tagged = 0, white = 0;
    // The block searched is the bottom 60 rows by the left 200 columns. Cyan and white differ only
    // in red, so a glyph edge blended from cyan into blue keeps its red low and cannot count as
    // white.
    for (int y = 180; y < 240; ++y)
        for (int x = 0; x < 200; ++x) {
            const Rgb p = picture->At(static_cast<float>(x) / 320, static_cast<float>(y) / 240);
            tagged += p[0] < 60 && p[1] > 200 && p[2] > 200;
            white += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    // Without this count, a text that was not drawn at all would also pass the check for no white.
    EXPECT_GT(tagged, 100);
    EXPECT_EQ(white, 0);
}

// The answers a run printed, one JSON object a line.
std::vector<nlohmann::json> Answers(const std::string& out) {
    std::vector<nlohmann::json> answers;
    std::istringstream lines(out);
    // With exceptions off, a line that is not JSON becomes a discarded value that keeps its place,
    // so the number of answers still equals the number of lines.
    for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line, nullptr, false));
    return answers;
}

TEST_F(WindowedGame, AScriptDrivesTheWindowAndItsScreenshotVerbWritesThePicture) {
    const std::string shot = dir_ + "/verb.png", script = dir_ + "/shots.script";
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before the game starts.
    std::ofstream(script) << "frames 3\nscreenshot \"" << shot << "\"\nscreenshot \"" << dir_ << "/no/such/dir/x.png\"\n";
    const WindowedRun run = RunWindowed("--scene Window --window 320x240 --script '" + script + "'");
    EXPECT_EQ(run.exitCode, 1) << "the script stops at its failed screenshot: " << run.stderrText;
    const auto answers = Answers(run.stdoutText);
    ASSERT_EQ(answers.size(), 3u) << run.stdoutText;
    EXPECT_EQ(answers[0]["frame"], 3);
    EXPECT_EQ(answers[1], (nlohmann::json{{"cmd", "screenshot"}, {"ok", true}, {"file", shot}}));
    EXPECT_EQ(answers[2]["ok"], false);
    EXPECT_NE(answers[2]["error"].get<std::string>().find("cannot write screenshot"), std::string::npos) << answers[2];
    const auto picture = ReadPng(shot);
    ASSERT_TRUE(picture) << "no PNG at " << shot;
    EXPECT_EQ(picture->width, 320);
    const std::array<int, 3> box = picture->At(0.24f, 0.5f);
    EXPECT_GT(box[0], 200) << "the red box is in the picture";
    // Low blue tells the red box from the blue background and from the magenta of the textured
    // surface.
    EXPECT_LT(box[2], 60);
}

TEST_F(WindowedGame, BenchFramesPrintsTheRateAsOneJsonLine) {
    const WindowedRun run = RunWindowed("--scene Window --window 320x240 --bench-frames 30");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto answer = nlohmann::json::parse(run.stdoutText, nullptr, false);
    // The whole output is parsed as one value, so any extra text around the answer leaves a
    // discarded value and stops the test before it is indexed.
    ASSERT_TRUE(answer.is_object()) << run.stdoutText;
    EXPECT_EQ(answer["frames"], 30);
    EXPECT_GT(answer["fps"].get<double>(), 0);
}

TEST_F(WindowedGame, AScreenshotThatCannotBeWrittenIsAnError) {
    const WindowedRun run = RunWindowed("--scene Window --window 320x240 --screenshot '" + dir_ + "/no/such/dir/x.png' --after 0");
    // The same failure ends a scripted run with status 1; asked for by flag, it gives 2.
    EXPECT_EQ(run.exitCode, 2) << run.stderrText;
    EXPECT_NE(run.stderrText.find("cannot write screenshot"), std::string::npos) << run.stderrText;
}

// Outside the fixture, so it runs even where the windowed tests are skipped, and has to set and
// clear the content folder itself.
TEST(WindowedGameWithoutDisplay, SaysHowToRunHeadlessOrInAVirtualDisplayAndFails) {
    setenv("WENDMOOR_CONTENT", (std::string(WENDMOOR_TEST_DIR) + "/fixtures").c_str(), 1);
    const WindowedRun run = RunWithoutDisplay("--scene Window");
    unsetenv("WENDMOOR_CONTENT");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.stderrText.find("--headless --script"), std::string::npos) << run.stderrText;
    EXPECT_NE(run.stderrText.find("xvfb-run"), std::string::npos) << run.stderrText;
}

TEST(WindowFlags, BadValuesStopTheGameWithAClearError) {
    struct Case {
        const char* args;
        const char* flag;
    };
    const Case cases[] = {
        {"--window 0x720", "--window"},
        {"--window wide", "--window"},
        {"--after -1", "--after"},
        {"--bench-frames 0", "--bench-frames"},
    };
    for (const Case& c : cases) {
        const WindowedRun run = RunWithoutDisplay(c.args);
        // There is no display here either, yet the status is 2 and not 3: a bad flag is refused
        // before the missing display is reported.
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_NE(run.stderrText.find(c.flag), std::string::npos) << c.args << ": " << run.stderrText;
    }
}

}  // namespace
}  // namespace wm::test
