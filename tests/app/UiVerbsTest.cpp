/*
 * Drives a fixture menu through script verbs and checks that they see and do only what a person at
 * the screen could. Most tests use UiScript, which loads the menu, registers the core, UI and
 * input verbs on one driver and executes lines in-process, so a test can also change objects or
 * read components between commands. Verbs that take time step the engine in frames of a sixtieth
 * of a second, and hooks on a Recorder let a test act within those frames. The last test runs the
 * real game on the same content, with its own screen size.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "app/CoreVerbs.h"
#include "app/InputVerbs.h"
#include "app/ScriptDriver.h"
#include "app/UiVerbs.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/GameProcess.h"
#include "support/Recorder.h"

namespace wm::test {
namespace {

using Json = ScriptDriver::Json;
using ::testing::HasSubstr;

const std::string kContent = std::string(WENDMOOR_TEST_DIR) + "/fixtures/ui";

// The menu of tests/fixtures/ui on a 1920 x 1080 screen, driven by the script verbs.
class UiScript : public EngineFixture {
protected:
    // The base fixture comes first because the scene load needs a running engine. The menu is the
    // first scene of the fixture's build list. The fixed step of 1/60 s is what lets tests turn
    // seconds into frame counts, such as 30 frames for half a second.
    void SetUp() override {
        EngineFixture::SetUp();
        BuildList::Load(kContent);
        ASSERT_TRUE(SceneManager::LoadNow(*BuildList::ByIndex(0), LoadSceneMode::Single));
        driver_ = std::make_unique<ScriptDriver>(1.0f / 60);
        CoreVerbs::Register(*driver_);
        UiVerbs::Register(*driver_);
        InputVerbs::Register(*driver_);
    }
    // Executes one line and returns its answer. A failure is only an answer here and later lines
    // still run, unlike the driver's own Run, which returns a status for a whole script.
    Json Run(const std::string& line) { return driver_->Execute(line); }
    // The path must name an existing object, as the lookup result is used directly.
    template <class T>
    static T* Get(const std::string& path) {
        return World::FindByPath(path)->GetComponent<T>();
    }
    std::unique_ptr<ScriptDriver> driver_;
};

TEST_F(UiScript, TextsAndButtonsListWhatAPersonSees) {
    Json texts = Json::array();
    // JSON arrays compare in order, so this list also fixes the order in which the verb reports
    // the texts.
    for (auto [path, text] : std::vector<std::pair<std::string, std::string>>{
             {"Title", "Welcome home"}, {"Play/Label", "Play"}, {"Settings/Label", "Settings"},
             {"Covered/Label", "Covered"}, {"Twin1/Label", "Again"}, {"Twin2/Label", "Again"},
             {"Year/Caption", "1990"}, {"Name/Hint", "Your name"}, {"List/Content/Item0", "Item 0"},
             {"List/Content/Item1", "Item 1"}})
        texts.push_back({{"path", "Canvas/Home/" + path}, {"text", text}});
    EXPECT_EQ(Run("texts"), (Json{{"cmd", "texts"}, {"ok", true}, {"texts", texts}}))
        << "not the hidden, the faded-out, the empty or the scrolled-away ones";

    Json buttons = Json::array();
    for (auto [path, label] : std::vector<std::pair<std::string, std::string>>{
             {"Play", "Play"}, {"Covered", "Covered"}, {"Twin1", "Again"}, {"Twin2", "Again"}})
        buttons.push_back({{"path", "Canvas/Home/" + path}, {"label", label}});
    EXPECT_EQ(Run("buttons"), (Json{{"cmd", "buttons"}, {"ok", true}, {"buttons", buttons}}))
        << "not the hidden or the locked ones";

    // Play now has a child without a text and a label that is switched off, so neither may supply
    // a label. The answer must then hold null, not an empty string.
    GameObject::Create("Bare", World::FindByPath("Canvas/Home/Play")->transform());
    World::FindByPath("Canvas/Home/Play/Label")->SetActive(false);
    EXPECT_EQ(Run("buttons")["buttons"][0]["label"], nullptr) << "a button without a text has no label";
}

TEST_F(UiScript, AScriptTapsAButtonByLabelAndWaitsForWhatItShows) {
    // The Play button calls Log.Ping by name; half a second later a thank-you text shows.
    GameObject* log = GameObject::Create("Log");
    auto* recorder = log->AddComponent<Recorder>();
    // The call is stored as a target and a method name, the way a scene file would wire it, so the
    // tap also tests the lookup by name.
    Get<Button>("Canvas/Home/Play")->onClick.calls().push_back({log, "Ping", {}});
    GameObject* thanks = GameObject::Create("Thanks", World::FindByPath("Canvas/Home")->transform());
    thanks->AddComponent<Text>()->text = "Thanks for playing";
    thanks->SetActive(false);
    // -1 means not pinged yet. The Update hook tests for it first, as otherwise frame 29 would
    // count as 30 frames after a ping that never came.
    int64_t pinged = -1;
    recorder->hooks["Ping"] = [&](Recorder*) { pinged = Time::frameCount(); };
    recorder->hooks["Update"] = [&](Recorder*) {
        if (pinged >= 0 && Time::frameCount() == pinged + 30) thanks->SetActive(true);
    };

    // The limit of 2 s is 120 frames, well beyond the 30 that the text needs. "frames 0" advances
    // nothing and only reports the current frame, which shows when the wait ended.
    std::istringstream script("tap \"Play\"\nwait-text \"Thanks\" 2\nframes 0\n");
    std::ostringstream out;
    ASSERT_EQ(driver_->Run(script, out), 0) << out.str();
    std::vector<Json> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], (Json{{"cmd", "tap"}, {"ok", true}, {"path", "Canvas/Home/Play"}, {"label", "Play"}}));
    // Exactly one entry: a single tap must not fire the button twice.
    EXPECT_EQ(Only("Ping"), std::vector<std::string>{"Log.Ping"});
    EXPECT_EQ(answers[1], (Json{{"cmd", "wait-text"}, {"ok", true}, {"path", "Canvas/Home/Thanks"},
                                {"text", "Thanks for playing"}}));
    EXPECT_EQ(answers[2]["frame"], pinged + 30) << "the wait ran exactly until the text showed";
}

TEST_F(UiScript, VerbsFailWhereAPersonCouldNotDoIt) {
    int clicks = 0;
    // The listeners count clicks over the whole table, so a verb that reports an error but still
    // clicks is caught at the end.
    for (Button* b : World::FindObjectsOfType<Button>(true)) b->onClick.AddListener([&] { ++clicks; });
    struct Case {
        const char* line;
        const char* error;
    };
    // The cases share one scene and run in order, so none may change what a later one expects. A
    // path to a label stands for the button that holds it: tapping Settings/Label is answered
    // about Settings. Text that matches no path is tried as a label, and must then fit exactly one
    // visible button, hence the error for the two "Again" twins. The Covered button is visible and
    // interactable, yet tap and drag both refuse it because another object lies on top.
    const Case cases[] = {
        {"tap Canvas/Home/Secret", "'Canvas/Home/Secret' is not visible"},
        {"tap Canvas/Home/Faded/Label", "'Canvas/Home/Faded/Label' is not visible"},
        {"tap Canvas/Home/Settings", "'Canvas/Home/Settings' is not interactable"},
        {"tap Canvas/Home/Settings/Label", "'Canvas/Home/Settings' is not interactable"},
        {"tap \"Settings\"",
         "the button labelled 'Settings' ('Canvas/Home/Settings') is not visible and interactable"},
        {"tap Canvas/Home/Covered", "'Canvas/Home/Covered' is covered by 'Canvas/Home/Blocker'"},
        {"tap \"Again\"", "2 visible buttons are labelled 'Again': 'Canvas/Home/Twin1', 'Canvas/Home/Twin2'"},
        {"tap \"Nowhere\"", "no object at 'Nowhere' and no button labelled 'Nowhere'"},
        {"tap", "usage: tap PATH|\"LABEL\""},
        {"select Canvas/Home/Year 1999", "'Canvas/Home/Year' has no option '1999' (options: '1990', '1991', '1992')"},
        {"select Canvas/Home/Name x", "'Canvas/Home/Name' has no Dropdown"},
        {"type Canvas/Home/Year x", "'Canvas/Home/Year' has no InputField"},
        {"toggle Canvas/Home/Sound maybe", "the state must be on or off, not 'maybe'"},
        {"slide Canvas/Home/Volume loud", "VALUE must be a number, not 'loud'"},
        {"scroll Canvas/Home/List 0 2", "NY must be between 0 and 1"},
        {"drag Canvas/Home/List up 0", "DX must be a number, not 'up'"},
        {"drag Canvas/Home/Covered 0 50", "'Canvas/Home/Covered' is covered by 'Canvas/Home/Blocker'"},
        {"wait-text \"Never\" 0.1", "no visible text contains 'Never' after 0.1 s"},
        {"joystick 2 0", "X must be between -1 and 1"},
        {"press \"\"", "a button needs a name"},
        {"back now", "usage: back"},
    };
    for (const Case& c : cases) {
        const Json answer = Run(c.line);
        EXPECT_EQ(answer["ok"], false) << c.line;
        EXPECT_EQ(answer["error"], c.error) << c.line;
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Input::touchCount(), 0) << "a refused gesture never touched the screen";
}

TEST_F(UiScript, ATapWhoseButtonGoesAwayBeforeTheReleaseFails) {
    auto* watcher = GameObject::Create("Watcher")->AddComponent<Recorder>();
    // The hook hides the button in a frame where the finger is already down. The tap passed its
    // checks before pressing, so only a test after the release can notice that no click happened.
    watcher->hooks["Update"] = [](Recorder*) {
        if (Input::touchCount() > 0) World::FindByPath("Canvas/Home/Play")->SetActive(false);
    };
    EXPECT_EQ(Run("tap \"Play\"")["error"], "the tap on 'Play' did not click it");
}

TEST_F(UiScript, ControlVerbsSetValuesAsAPersonWould) {
    EXPECT_EQ(Run("select Canvas/Home/Year 1991")["option"], "1991");
    // No option reads "2", so it is taken as an index from zero and picks the third option, 1992.
    // Text has to win, because the options here are numbers themselves: 1991 must mean the year.
    const Json byIndex = Run("select Canvas/Home/Year 2");
    EXPECT_EQ(byIndex["value"], 2) << "an option is found by its text first, else by its index";
    EXPECT_EQ(Get<Text>("Canvas/Home/Year/Caption")->text, "1992");

    // Only the first eight characters stay in the field, and the answer gives the text as kept,
    // not as typed.
    EXPECT_EQ(Run("type Canvas/Home/Name \"Jo Smith-Jones\"")["text"], "Jo Smith");
    EXPECT_EQ(Get<Text>("Canvas/Home/Name/Text")->text, "Jo Smith");

    EXPECT_EQ(Run("toggle Canvas/Home/Sound off")["isOn"], false);
    EXPECT_FALSE(Get<Toggle>("Canvas/Home/Sound")->isOn());

    // The answer holds the value the slider settled on: 7.6 is rounded to 8.
    EXPECT_EQ(Run("slide Canvas/Home/Volume 7.6")["value"], 8.0) << "whole numbers only";

    const Json dragged = Run("drag Canvas/Home/List 0 300");
    // The drag is spread over a fixed number of frames, so a change to how the gesture is stepped
    // shows here even if the list ends up in the same place.
    EXPECT_EQ(dragged["frames"], 17);
    EXPECT_FLOAT_EQ(Get<ScrollRect>("Canvas/Home/List")->verticalNormalizedPosition(), 0.5f);
    EXPECT_EQ(Run("scroll Canvas/Home/List 0 0")["normalizedPosition"], (Json{0.0, 0.0}));
    // A vertical position of 0 is the end of the list. The list comes last in the texts answer, so
    // its last entry is the last item on view.
    const Json texts = Run("texts")["texts"];
    EXPECT_EQ(texts[texts.size() - 1]["text"], "Item 4") << "scrolled to the end";
}

TEST_F(UiScript, InputVerbsReachTheInputStateFromTheNextFrame) {
    EXPECT_EQ(Run("press Use"), (Json{{"cmd", "press"}, {"ok", true}, {"button", "Use"}}));
    Run("joystick 0.5 -0.25");
    Run("look 12 -3");
    Run("back");
    // None of the four verbs above advances a frame; they only queue input. The button therefore
    // still reads as up until "frames 1" runs.
    EXPECT_FALSE(Input::GetButton("Use"));
    Run("frames 1");
    EXPECT_TRUE(Input::GetButtonDown("Use"));
    EXPECT_EQ(Input::joystick(), glm::vec2(0.5f, -0.25f));
    EXPECT_EQ(Input::lookDelta(), glm::vec2(12, -3));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "back is the Escape key";
    Run("release Use");
    Run("frames 1");
    EXPECT_TRUE(Input::GetButtonUp("Use"));
    // No command released Escape: "back" is a full key press that goes down in one frame and up in
    // the next, while "press" holds its button until "release".
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(Input::lookDelta(), glm::vec2(0)) << "a look lasts one frame";
    EXPECT_EQ(Input::joystick(), glm::vec2(0.5f, -0.25f)) << "the joystick holds until changed";
}

TEST(UiScriptRun, TheGameLaysOutOnItsScreenAndStopsAtARefusedTap) {
    // The game process finds its content through this variable, so it must be set before both
    // runs. It is cleared before the first check, because a failing ASSERT returns at once and
    // would leave it set for later tests.
    setenv("WENDMOOR_CONTENT", kContent.c_str(), 1);
    // On a 600 x 600 screen the two "Again" buttons lie beyond the right edge.
    const auto run = RunGame("buttons\ntap \"Play\"\ntap Canvas/Home/Covered\ntexts\n", "--screen 600x600");
    const auto badScreen = RunGame("", "--screen 0x600");
    unsetenv("WENDMOOR_CONTENT");
    EXPECT_EQ(run.exitCode, 1) << run.stderrText;
    // Four commands give three answers, as the refused tap keeps "texts" from running.
    ASSERT_EQ(run.answers.size(), 3u);
    // Play and Covered remain. On the larger screen of the fixture the same verb lists four
    // buttons, so being off the screen counts as not visible.
    EXPECT_EQ(run.answers[0]["buttons"].size(), 2u);
    EXPECT_EQ(run.answers[1]["ok"], true);
    EXPECT_EQ(run.answers[2]["error"], "'Canvas/Home/Covered' is covered by 'Canvas/Home/Blocker'");
    EXPECT_EQ(badScreen.exitCode, 2);
    EXPECT_THAT(badScreen.stderrText, HasSubstr("--screen: must be WIDTHxHEIGHT"));
}

}  // namespace
}  // namespace wm::test
