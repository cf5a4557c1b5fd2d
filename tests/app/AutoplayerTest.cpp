// The autoplayer in the player's fixture room: it walks the navigation route around the
// wall to each glowing box in turn, uses each once, answers the level-complete screen and
// reports what it waited for when it cannot go on.

#include <gtest/gtest.h>

#include <cmath>

#include "app/Autoplayer.h"
#include "app/BotVerbs.h"
#include "app/ScriptDriver.h"
#include "core/VariableConstants.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/LevelCompleteManager.h"
#include "player/FPSPlayer.h"
#include "player/GlowingMaterial_Setting.h"
#include "player/IPickable.h"
#include "support/FixtureScene.h"
#include "support/PrefsFixture.h"

namespace wm::test {
namespace {

// A box of a made-up level: its use stops its glow and lights the next box, or, for the
// last one, opens the complete screen and pays 40 coins.
class BotTarget : public MonoBehaviour, public IPickable {
    WM_COMPONENT(BotTarget, MonoBehaviour)
public:
    void PickUpItem() override {
        ++uses;
        if (keepGlowing) return;
        GetComponent<GlowingMaterial_Setting>()->Remove_Glowing();
        if (next) {
            next->GetComponent<GlowingMaterial_Setting>()->Add_Glowing();
            return;
        }
        PlayerPrefs::SetInt(VariableConstants::PLAYER_COINS, PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS) + pay);
        screen->SetActive(true);
        screen->GetComponent<LevelCompleteManager>()->c_level_id = 7;
    }
    Ref<GameObject> next, screen;
    bool keepGlowing = false;  // a chore that takes its time: the glow stays
    int pay = 40;
    int uses = 0;
};
WM_REGISTER_COMPONENT(BotTarget)

class BotRoom : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        LoadFixtureScene("scenes/bot_room.json");
        a = GameObject::Find("BoxA")->AddComponent<BotTarget>();
        b = GameObject::Find("BoxB")->AddComponent<BotTarget>();
        a->next = b->gameObject();
        b->screen = World::FindByPath("LevelComplete");
        // Next starts the level again: the screen closes and the first box glows.
        World::FindByPath("LevelComplete/Next")->GetComponent<Button>()->onClick.AddListener([this] {
            b->screen->SetActive(false);
            a->GetComponent<GlowingMaterial_Setting>()->Add_Glowing();
        });
        Frames(1);
        player = World::FindObjectOfType<FPSPlayer>();
        a->GetComponent<GlowingMaterial_Setting>()->Add_Glowing();
    }

    // Runs the bot to its end, noting the longest step of the player and whether its path
    // ever crossed the wall's footprint.
    Autoplayer::State Play(Autoplayer& bot, int maxFrames = 60 * 120) {
        glm::vec3 last = player->transform()->position();
        Autoplayer::State state = bot.Step();
        for (int i = 0; i < maxFrames && state == Autoplayer::State::Playing; ++i) {
            Frames(1);
            const glm::vec3 now = player->transform()->position();
            longestStep = std::max(longestStep, glm::length(now - last));
            if (std::fabs(now.x) < 3 && std::fabs(now.z - 4) < 0.15f) crossedWall = true;
            last = now;
            state = bot.Step();
        }
        return state;
    }

public:
    BotTarget* a = nullptr;
    BotTarget* b = nullptr;
    FPSPlayer* player = nullptr;
    float longestStep = 0;
    bool crossedWall = false;
};

TEST_F(BotRoom, WalksAroundTheWallUsingEachGlowingBoxOnceAndReportsThePay) {
    Autoplayer bot(1, 120);
    ASSERT_EQ(Play(bot), Autoplayer::State::Completed) << bot.error();
    EXPECT_EQ(a->uses, 1);
    EXPECT_EQ(b->uses, 1);
    EXPECT_FALSE(crossedWall) << "the route goes round the wall's end";
    EXPECT_LT(longestStep, 2.5f / 60 * 1.5f) << "walked at walking pace, never moved at once";
    EXPECT_EQ(bot.Summary(), (nlohmann::ordered_json{{"completed", true}, {"level", 8}, {"coins", 40}}));
}

TEST_F(BotRoom, PlaysSeveralLevelsPressingNextBetween) {
    Autoplayer bot(2, 120);
    ASSERT_EQ(Play(bot), Autoplayer::State::Completed) << bot.error();
    EXPECT_EQ(a->uses, 2);
    EXPECT_EQ(b->uses, 2);
    EXPECT_EQ(bot.Summary()["levels"], (nlohmann::ordered_json::array({{{"level", 8}, {"coins", 40}},
                                                                        {{"level", 8}, {"coins", 40}}})));
}

TEST_F(BotRoom, StopsWithWhatItWaitedFor) {
    struct Case {
        const char* what;
        std::function<void(BotRoom&)> arrange;
        double seconds;
        const char* error;
    };
    const Case cases[] = {
        {"nothing glows", [](BotRoom& r) { r.a->GetComponent<GlowingMaterial_Setting>()->Remove_Glowing(); }, 5,
         "timed out after 5 s waiting for a glowing target"},
        {"the level times out", [](BotRoom&) { VariableConstants::IS_LEVEL_FAILED = true; }, 5,
         "the level failed: its time ran out waiting for the player to walk to 'BoxA'"},
        // A complete screen that never offers Next (a bonus box only an ad opens) is no success.
        {"no Next on the complete screen", [](BotRoom&) { World::FindByPath("LevelComplete/Next")->SetActive(false); },
         60, "timed out after 8 s waiting for the level-complete screen's Next button"},
        {"Next, but nothing paid", [](BotRoom& r) { r.b->pay = 0; }, 60,
         "timed out after 8 s waiting for the level-complete screen to pay its coins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime::ResetAll();
        SetUp();
        Autoplayer bot(1, c.seconds);
        bot.Step();
        c.arrange(*this);
        EXPECT_EQ(Play(bot), Autoplayer::State::Failed);
        EXPECT_EQ(bot.error(), c.error);
        EXPECT_EQ(bot.Summary()["completed"], false);
    }
}

// A dialog over the level with two buttons: the bot answers with the first default answer a
// person could press, and a button that reads one but cannot be seen or pressed is passed over.
TEST_F(BotRoom, AnswersADialogOnlyWithAButtonAPersonCouldPress) {
    struct Case {
        const char* what;
        const char *first, *second;  // the labels
        std::string firstExtra;     // more of the first button's components, as JSON
        bool firstActive;
        float firstX;  // where it stands, from the screen's centre
        int firstTaps, secondTaps;
    };
    const std::string faded = R"(, {"type": "CanvasGroup", "fields": {"alpha": 0}})";
    const std::string locked = R"(, {"type": "CanvasGroup", "fields": {"interactable": false}})";
    const Case cases[] = {
        {"the earlier answer of the list wins", "Continue", "ok", "", true, -150, 0, 1},
        {"a faded answer is passed over", "OK", "Continue", faded, true, -150, 0, 1},
        {"a locked answer is passed over", "OK", "Continue", locked, true, -150, 0, 1},
        {"a hidden answer is passed over", "OK", "Continue", "", false, -150, 0, 1},
        {"an answer off the screen is passed over", "OK", "Skip", "", true, 100000, 0, 1},
        {"no answer among the labels", "Later", "Close", "", true, -150, 0, 0},
        {"a label that only begins like an answer is none", "Skipped", "OKAY then", "", true, -150, 0, 0},
        {"the only answer is pressed", "Got it", "Close", "", true, -150, 1, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime::ResetAll();
        SetUp();
        const std::string name = "Dialog" + std::to_string(n++);
        auto button = [](const char* id, const char* label, const std::string& extra, bool active, float x) {
            return R"({"name": ")" + std::string(id) + R"(", "active": )" + (active ? "true" : "false") +
                   R"(, "components": [{"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                     "anchoredPosition": [)" + std::to_string(x) + R"(, 0], "sizeDelta": [200, 80]}},
                     {"type": "Image", "fields": {"raycastTarget": true}}, {"type": "Button"})" + extra +
                   R"(], "children": [{"name": "Label", "components": [{"type": "RectTransform"},
                     {"type": "Text", "fields": {"text": ")" + label + R"("}}]}]})";
        };
        ObjectSerializer::Load(
            ObjectSerializer::Parse(R"([{"name": ")" + name + R"(", "components": [{"type": "Canvas"}], "children": [)" +
                                        button("First", c.first, c.firstExtra, c.firstActive, c.firstX) +
                                        ", " + button("Second", c.second, "", true, 150) + "]}]",
                                    "test"),
            nullptr, World::activeScene(), "test");
        int taps[2] = {0, 0};
        World::FindByPath(name + "/First")->GetComponent<Button>()->onClick.AddListener([&] { ++taps[0]; });
        World::FindByPath(name + "/Second")->GetComponent<Button>()->onClick.AddListener([&] { ++taps[1]; });
        Autoplayer bot(1, 5);
        Play(bot, 3);
        EXPECT_EQ(taps[0], c.firstTaps);
        EXPECT_EQ(taps[1], c.secondTaps);
    }
}

// What a button reads is read again at every step: a label whose words change, or words
// moved to the front of a button, answer the dialog as soon as they read an answer.
TEST_F(BotRoom, ADialogIsAnsweredOnceItsButtonComesToReadAnAnswer) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the label's words change", [] { World::FindByPath("Dialog/Answer/Label")->GetComponent<Text>()->text = "OK"; }},
        {"other words come to the front",
         [] {
             Transform* words = World::FindByPath("Dialog/Words")->transform();
             words->SetParent(World::FindByPath("Dialog/Answer")->transform());
             words->SetAsFirstSibling();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime::ResetAll();
        SetUp();
        const std::string rect = R"({"type": "RectTransform", "fields": {"sizeDelta": [200, 80]}})";
        ObjectSerializer::Load(
            ObjectSerializer::Parse(R"([{"name": "Dialog", "components": [{"type": "Canvas"}], "children": [
                {"name": "Answer", "components": [)" + rect + R"(, {"type": "Image", "fields": {"raycastTarget": true}},
                  {"type": "Button"}],
                 "children": [{"name": "Label", "components": [)" + rect + R"(, {"type": "Text", "fields": {"text": "Later"}}]}]},
                {"name": "Words", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 300]}},
                  {"type": "Text", "fields": {"text": "OK"}}]}]}])",
                                    "test"),
            nullptr, World::activeScene(), "test");
        int taps = 0;
        World::FindByPath("Dialog/Answer")->GetComponent<Button>()->onClick.AddListener([&] { ++taps; });
        Autoplayer bot(1, 5);
        Play(bot, 3);
        ASSERT_EQ(taps, 0);
        c.change();
        Play(bot, 3);
        EXPECT_GE(taps, 1);
    }
}

TEST_F(BotRoom, AStillGlowingTargetIsUsedAgainOnlyAfterItsChoreHadTime) {
    a->keepGlowing = true;
    Autoplayer bot(1, 5);
    Play(bot);
    EXPECT_GE(a->uses, 1);
    EXPECT_LE(a->uses, 2) << "one use per 3 s of glow at most";
}

TEST_F(BotRoom, TheVerbAnswersLikeTheBotAndChecksItsArguments) {
    ScriptDriver driver(1.0f / 60);
    BotVerbs::Register(driver);
    const auto done = driver.Execute("bot 1 60");
    EXPECT_EQ(done["ok"], true) << done.dump();
    EXPECT_EQ(done["completed"], true);
    EXPECT_EQ(done["coins"], 40);
    for (const char* bad : {"bot 0", "bot 1.5", "bot x", "bot 1 0", "bot 1 2 3"}) {
        const auto answer = driver.Execute(bad);
        EXPECT_EQ(answer["ok"], false) << bad;
        EXPECT_TRUE(answer.contains("error")) << bad;
    }
}

}  // namespace
}  // namespace wm::test
