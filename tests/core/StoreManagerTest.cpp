/*
 * Runs a StoreManager through its timed overlays and its choice of the next scene. The overlays
 * are real objects whose active state is checked after a number of frames, with 60 frames to the
 * second. No scene has to load: the tests read the chosen scene from the saved scene number, the
 * manager's own field or the addressable name. Position in the story lives in static variables and
 * saved preferences, so each story test writes those before calling the manager.
 */
#include <gtest/gtest.h>

#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/net/Http.h"
#include "engine/scene/SceneManager.h"
#include "services/HouseAdServerData.h"
#include "support/LocalHttpServer.h"
#include "support/PrefsFixture.h"

namespace {

// A game manager with its overlays, made in code; scene loads are only asked for.
class GameManager : public wm::test::PrefsFixture {
protected:
    // Builds the overlays under one root and wires them to the manager before the first frame runs
    // its start.
    void SetUp() override {
        PrefsFixture::SetUp();
        wm::GameObject* root = wm::GameObject::Create("GameManager");
        // Overlays start hidden, so one found active was put up by the manager.
        auto child = [&](const char* name) {
            wm::GameObject* o = wm::GameObject::Create(name, root->transform());
            o->SetActive(false);
            return o;
        };
        wm::GameObject* alert = child("AlertDialog");
        wm::GameObject* loading = child("LoadingCanvas");
        store = root->AddComponent<StoreManager>();
        store->alert_dialog = alert;
        store->alert_title = wm::GameObject::Create("Title", alert->transform())->AddComponent<wm::Text>();
        store->alert_msg = wm::GameObject::Create("Message", alert->transform())->AddComponent<wm::Text>();
        store->canvas_loading = loading;
        store->barMain = child("Bar");
        store->bar = wm::GameObject::Create("Fill", store->barMain->transform())->AddComponent<wm::Image>();
        store->block_panel = child("BlockPanel");
        store->block_panel2 = child("BlockPanel2");
        store->screan_fade = child("Fade");
        store->screan_fade->AddComponent<wm::Image>();
        store->loadingPanel2 = child("LoadingPanel2");
        // Plan 0 lies in scene 1 with positions 0 and 1. Plan 1 lies in scene 3, but its second
        // id, 203, leads to scene 2. The tests below take their expected scenes from these
        // numbers.
        store->level_plans = {{1, {0, 1}}, {3, {7, 203}}};
        store->bonusLevels = {{0, "Bonus 1", -1, "BonusLevel_1"}};
        // The frame has to come before the hide: the start puts up a loading bar of its own, and
        // hiding first would leave that bar running into the test.
        Frames(1);
        store->HideLoadingPanel();  // the start's own bar is not what these tests look at
    }
    StoreManager* store = nullptr;
};

TEST_F(GameManager, AlertWithEmptyTextsShowsTheNetworkDefaultsAndOkRunsTheCallback) {
    int closed = 0;
    // Each empty text is replaced by its default, and the callback waits for the OK press.
    store->ShowErrorMsg("", "", [&] { ++closed; });
    EXPECT_TRUE(store->alert_dialog->activeSelf());
    EXPECT_EQ(store->alert_title->text, "Network Error");
    EXPECT_EQ(store->alert_msg->text, "Please enable your network and retry!");
    store->OnErrorAlertOK();
    EXPECT_FALSE(store->alert_dialog->activeSelf());
    EXPECT_EQ(closed, 1);
}

// After the second call the lock is still up at 4 s and gone at 280 frames, about 4.67 s. At the 4
// s check 7 s have passed since the first call, so the first timer no longer has a say.
TEST_F(GameManager, OnlyTheLatestInputLockDecidesWhenItLifts) {
    store->DisableInteraction(true);
    Frames(180);  // 3 s
    store->DisableInteraction(true);
    Frames(240);  // 4 s after the second: still up
    EXPECT_TRUE(store->block_panel->activeSelf());
    Frames(40);
    EXPECT_FALSE(store->block_panel->activeSelf());
    // Passing false uses the other panel and starts no timer; 600 frames are 10 s, well beyond the
    // timed lock.
    store->DisableInteraction(false);
    Frames(600);
    EXPECT_TRUE(store->block_panel2->activeSelf()) << "a lock without a timer stays";
}

TEST_F(GameManager, LoadingBarCompletionRunsOnceForTheLatestBarUnlessHidden) {
    int first = 0, second = 0, hidden = 0;
    store->ShowLoadingCanvas2(5, [&] { ++first; });
    Frames(60);
    // The second bar replaces the first after 1 s. The following 320 frames, about 5.33 s, cover
    // the end of both 5 s spans, yet only the second completion may run.
    store->ShowLoadingCanvas2(5, [&] { ++second; });
    EXPECT_FLOAT_EQ(store->bar->fillAmount(), 0.0f) << "a new bar starts from nothing";
    Frames(320);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(store->canvas_loading->activeSelf());

    store->ShowLoadingCanvas2(5, [&] { ++hidden; });
    Frames(120);
    // Hidden after 2 s of its 5, the bar also drops its completion. Another 5 s of frames takes
    // the clock past the point where it would have run.
    store->HideLoadingPanel();
    Frames(300);
    EXPECT_EQ(hidden, 0);
}

TEST_F(GameManager, FadeCallsBackInItsMiddleThenHidesAtItsEnd) {
    std::vector<std::string> seen;
    store->ShowLoadingPanel2();
    // The callback notes the state of the loading panel as it runs, which shows that the fade has
    // already taken the panel down by then. Callers can rely on that order.
    store->ShowFading([&] {
        seen.push_back(store->loadingPanel2->activeSelf() ? "middle, panel up" : "middle, panel down");
    });
    EXPECT_TRUE(store->screan_fade->activeSelf());
    Frames(30);
    EXPECT_EQ(seen, std::vector<std::string>{"middle, panel down"});
    EXPECT_TRUE(store->screan_fade->activeSelf());
    Frames(30);
    EXPECT_FALSE(store->screan_fade->activeSelf());
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(GameManager, SpeedButtonCyclesOneThreeFiveSeven) {
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        // Starting from normal speed, the first three presses give 3, 5 and 7, and the fourth
        // wraps round to 1.
        store->OnSpeedIncrease();
        seen.push_back(wm::Time::timeScale());
    }
    EXPECT_EQ(seen, (std::vector<float>{3, 5, 7, 1}));
}

TEST_F(GameManager, BonusLevelFollowsAPlanUntilEveryOneWasPlayed) {
    VariableConstants::CURRENT_SCENE_INDEX = 8;
    VariableConstants::CURRENT_STORY_LEVEL = 1;
    store->SwitchBonusScene();
    EXPECT_EQ(VariableConstants::ADDRESSABLE_SCENE_NAME, "BonusLevel_1");
    EXPECT_EQ(VariableConstants::CURRENT_BONUS_LEVEL, 0);

    // The list holds one bonus level, index 0, so a saved 1 means that all have been played. The
    // call then goes on to plan 1, whose first level, 7, stays in scene 3.
    wm::PlayerPrefs::SetInt(VariableConstants::BONUS_LEVEL_KEY, 1);
    store->SwitchBonusScene();
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VariableConstants::SCENE_NO), 3) << "straight to the plan's scene";
}

TEST_F(GameManager, ResumingTheStoryGoesToTheSceneOfTheLevelIdWithTimeRunning) {
    struct Case {
        int position, scene;
    };
    // Position 0 of plan 1 is level 7, in the plan's scene 3; position 1 is level 203, in scene 2.
    // Time is stopped beforehand to show that resuming starts it again.
    for (const Case c : {Case{0, 3}, Case{1, 2}}) {
        wm::Time::SetTimeScale(0);
        VariableConstants::CURRENT_STORY_LEVEL = 1;
        VariableConstants::CURRENT_LEVEL_ID_OF_LP = c.position;
        store->PlayNextStoryLevel();
        EXPECT_EQ(wm::Time::timeScale(), 1.0f);
        EXPECT_EQ(VariableConstants::CURRENT_SCENE_INDEX, 8);
        EXPECT_EQ(wm::PlayerPrefs::GetInt(VariableConstants::SCENE_NO), c.scene);
    }
}

// A position the plans do not hold resumes the story where the home's Play would, and
// saves it; the coins and the bonus level reached stay.
TEST_F(GameManager, ResumingFromAPositionThePlansDoNotHoldGoesToPlanOnesStartAndSavesIt) {
    struct Case {
        int plan, position;
        int savedPlan, savedPosition, scene;
    };
    // All rows end at plan 1, position 0, which is level 7 in scene 3. The last row is the nearest
    // miss: plan 0 has two levels, so position 2 is the first one outside it.
    const Case cases[] = {
        {5, 0, 1, 0, 3},    // no such plan
        {-1, 0, 1, 0, 3},   // damaged
        {1, -2, 1, 0, 3},   // negative position
        {0, 2, 1, 0, 3},    // past the first plan's end
    };
    for (const Case& c : cases) {
        wm::PlayerPrefs::SetInt(VariableConstants::PLAYER_COINS, 77);
        wm::PlayerPrefs::SetInt(VariableConstants::BONUS_LEVEL_KEY, 4);
        // The scene number of the row before would hide a missing write, so the key is removed.
        // The fallback of -9 in the reads below matches no expected value and would show up as a
        // failure.
        wm::PlayerPrefs::DeleteKey(VariableConstants::SCENE_NO);
        VariableConstants::CURRENT_STORY_LEVEL = c.plan;
        VariableConstants::CURRENT_LEVEL_ID_OF_LP = c.position;
        store->PlayNextStoryLevel();
        const std::string row = std::to_string(c.plan) + ", " + std::to_string(c.position);
        EXPECT_EQ(VariableConstants::CURRENT_STORY_LEVEL, c.savedPlan) << row;
        EXPECT_EQ(wm::PlayerPrefs::GetInt(VariableConstants::current_plan_key, -9), c.savedPlan) << row;
        EXPECT_EQ(wm::PlayerPrefs::GetInt(VariableConstants::current_plan_level_key, -9), c.savedPosition) << row;
        EXPECT_EQ(wm::PlayerPrefs::GetInt(VariableConstants::SCENE_NO, -9), c.scene) << row;
        EXPECT_EQ(wm::PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS, 0), 77) << row;
        EXPECT_EQ(wm::PlayerPrefs::GetInt(VariableConstants::BONUS_LEVEL_KEY, 0), 4) << row;
    }
}

TEST_F(GameManager, RelayedSwitchToTheNightLightsTheHouseForNight) {
    // No frames run between the two switches, so the second request meets the first still waiting
    // and replaces both its scene and its lighting.
    VariableConstants::CURRENT_SCENE_INDEX = 0;
    store->SwitchScene(5);
    EXPECT_EQ(VariableConstants::LightType(), 1);
    store->SwitchScene(2);
    EXPECT_EQ(VariableConstants::LightType(), 0);
    EXPECT_EQ(store->scene_no, 2) << "the last switch asked for wins";
    VariableConstants::CURRENT_SCENE_INDEX = 7;
    store->SwitchScene(3);
    EXPECT_EQ(store->scene_no, 2) << "refused from the relay itself";
}

// A scene switch takes the store off the screen and leaves no picture download running
// into the next scene, by the relay or by name.
TEST_F(GameManager, SwitchesHideTheStoreAndStopTheCrossPromotionPicture) {
    wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
    wm::test::LocalHttpServer server;
    // This route never finishes its answer, so the download stays pending until something stops
    // it. A count of zero can then not come from a picture that simply arrived.
    server.Add("/pic/a.png", wm::test::LocalHttpServer::Route(wm::test::LocalHttpServer::Mode::Hang));
    for (auto* slot : {&store->store_canvas, &store->store_coins_bar, &store->store_panel, &store->traitsPanel})
        *slot = wm::GameObject::Create("panel");
    auto* crossPromotion = wm::GameObject::Create("HouseAds")->AddComponent<HouseAdServerData>();
    const std::string list =
        R"([{"id":"com.maker.app","name":"N","image_url":")" + server.Url("/pic/a.png") + R"(","value":"1","desc":"D"}])";

    // Both ways of leaving a scene go through the same checks: by number through the relay, and by
    // scene name.
    const std::function<void()> switches[] = {
        [&] {
            VariableConstants::CURRENT_SCENE_INDEX = 8;
            store->SwitchScene(1);
        },
        [&] { store->SwitchSceneS("DiaperThrow"); },
    };
    for (const auto& doSwitch : switches) {
        store->ShowStoreCanvas(true, false);
        crossPromotion->ReadList(list);
        // Without a download under way the zero after the switch would prove nothing, so the test
        // stops here if there is none.
        ASSERT_EQ(wm::Http::pendingCount(), 1u) << "the picture is on its way";
        doSwitch();
        // No frame has run since the switch, so the download must be stopped within the call
        // itself.
        EXPECT_EQ(wm::Http::pendingCount(), 0u);
        EXPECT_FALSE(store->store_canvas->activeSelf());
        EXPECT_FALSE(store->store_panel->activeSelf());
        EXPECT_TRUE(store->canvas_loading->activeSelf());
        // Emptying the list lets the next round read the same entry as new and start its picture
        // again.
        crossPromotion->adData.clear();
    }
}

}  // namespace
