// The hospital controller against a small dialog hub: each of the hub's 25 answers reaches
// its one action; the use button's icon by the object hit; the level buttons' pictures and
// the scene relay that skips the controllers a scene lacks.

#include <gtest/gtest.h>

#include <functional>

#include "chapters/hospital/MsgArrayHospital.h"
#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/house/MsgArray.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/shopping/LevelItem_Shoping.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "chapters/shopping/ShopingAnimEvents.h"
#include "core/StoreManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "lowmem/StoreManagerLED.h"
#include "support/PrefsFixture.h"

namespace {

using VC = VariableConstants;
using CT = DialogUtils::CallbackType;
using wm::GameObject;
using wm::PlayerPrefs;

// Sets up the hub and the controller side by side with no scene file, so a test can raise an
// answer on the hub and read its effect from the controller, the dialogs, the preferences or the
// analytics log.
class HospitalAnswers : public wm::test::PrefsFixture {
protected:
    // The base set-up comes first, then the text tables and the hub with its dialogs, and the
    // hospital controller last. Two frames run before a test touches any of them. The answers test
    // calls this again for each of its rows, so everything a row relies on has to be put back
    // here.
    void SetUp() override {
        PrefsFixture::SetUp();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        // Sent counts from the start of the log, so an event left by an earlier set-up would spoil
        // a check for exactly one.
        wm::AnalyticsLog::Reset();
        VC::Analytics_Ready = true;
        GameObject::Create("Texts")->AddComponent<MsgArrayHospital>();
        GameObject::Create("HouseTexts")->AddComponent<MsgArray>();
        hub = GameObject::Create("DialogUtils")->AddComponent<DialogUtils>();
        GameObject* canvas = GameObject::Create("MsgCanvas");
        hub->MsgCanvas = canvas;
        // The list holds the addresses of the hub's own references, so assigning through the
        // pointer fills the hub's fields. Each dialog starts hidden: a check that one is showing
        // can then pass only if the answer opened it, and a row about closing one must open it
        // first.
        for (auto* dialog : {&hub->timesUpDialog, &hub->gameOverPanel, &hub->rewardDialog, &hub->PauseMenu,
                             &hub->networkDialog, &hub->network_home_dialog, &hub->retryDialog, &hub->loadingDialog,
                             &hub->unlock_level_dialog, &hub->hint_dialog, &hub->mgsDialog, &hub->currenTaskContent,
                             &hub->MsgCompleteDialog}) {
            *dialog = GameObject::Create("Dialog", canvas->transform());
            (*dialog)->SetActive(false);
        }
        // The level-complete row passes when this text is no longer empty.
        hub->msgTxt_complete = GameObject::Create("Quote")->AddComponent<wm::Text>();
        hospital = GameObject::Create("Hospital")->AddComponent<ReferenceManager_Hospital>();
        hospital->currentTaskMsg = GameObject::Create("Task")->AddComponent<wm::Text>();
        Frames(2);
    }
    // An unset reference counts as not showing. Only the object's own flag is read, so the state
    // of the canvas above it does not matter.
    static bool Shows(const wm::Ref<GameObject>& o) { return o && o->activeSelf(); }
    // Counts the analytics entries with this name. An entry lacking a field reads as empty text
    // there, so it is passed over instead of failing the lookup.
    static int Sent(const std::string& name) {
        int n = 0;
        for (const auto& e : wm::AnalyticsLog::Since(0))
            if (e.value("sdk", "") == "analytics" && e.value("name", "") == name) ++n;
        return n;
    }

    // Both are assigned anew by every SetUp, so the loop over the answers has to read them after
    // its own SetUp call.
    DialogUtils* hub = nullptr;
    ReferenceManager_Hospital* hospital = nullptr;
};

TEST_F(HospitalAnswers, EachOfTheHubsAnswersRunsItsOneAction) {
    using H = ReferenceManager_Hospital;
    using Step = std::function<void(H&, DialogUtils&)>;
    using Check = std::function<bool(H&, DialogUtils&)>;
    // One answer with the state to prepare and the condition that must hold afterwards. Where the
    // answer has an effect, the prepared state is one in which the condition does not hold yet.
    struct Case {
        CT type;
        Step before;
        Check after;
    };
    auto nothing = [](H&, DialogUtils&) {};
    auto gameOver = [](H&, DialogUtils& d) { return Shows(d.gameOverPanel); };
    // The current level is static and outlives a controller, so the rows using this check first
    // set it to 3; finding 0 then shows that the answer cleared it.
    auto leftForHome = [](H& h, DialogUtils&) { return h.currentLevel == 0; };
    // For answers the controller must let pass. It needs the paused step before it: the pause has
    // to survive, with no error, no game-over panel and no game over counted.
    auto untouched = [](H& h, DialogUtils& d) {
        return h.isPaused && !h.wasError && !Shows(d.gameOverPanel) && h.gameOverCounter == 0;
    };
    auto paused = [](H& h, DialogUtils&) { h.isPaused = true; };
    // The answers carry no argument, so data travels through state. For Type_Set_Message the step
    // stores 1 in the static Msg_Id, and the controller must look up that text itself. The flag
    // isGettingMoreTime is used both ways: closing the network or more-time dialog while it is set
    // ends in game over, while Type_Give_Moretime clears it and resumes.
    const Case cases[] = {
        {CT::Type_Positive_B_Click, nothing, [](H&, DialogUtils& d) { return Shows(d.currenTaskContent); }},
        {CT::Type_Level_Complete, nothing, [](H&, DialogUtils& d) { return !d.msgTxt_complete->text.empty(); }},
        {CT::Type_On_Error, nothing, [](H& h, DialogUtils&) { return h.wasError; }},
        {CT::Type_Set_Message, [](H&, DialogUtils&) { DialogUtils::Msg_Id = 1; },
         [](H& h, DialogUtils&) { return h.currentTaskMsg->text == "Pick up the baby and shift him into the carry cot (See Map)"; }},
        {CT::Type_Complete_B_Next, [](H& h, DialogUtils&) { h.ShowCompleteDialog(); },
         [](H& h, DialogUtils&) { return h.IsInvoking("onCompleteNextNew"); }},
        {CT::Type_Complete_B_Retry, nothing, [](H& h, DialogUtils&) { return h.isRetrying; }},
        {CT::Type_Complete_B_Home, [](H& h, DialogUtils&) { h.currentLevel = 3; }, leftForHome},
        {CT::Type_Hint_Dialog_B_Yes, [](H&, DialogUtils& d) { d.hint_dialog->SetActive(true); },
         [](H&, DialogUtils& d) { return !Shows(d.hint_dialog); }},
        {CT::Type_Close_Chating, nothing, [](H& h, DialogUtils&) { return h.chating_done; }},
        {CT::Type_Unlock_B_Yes, [](H&, DialogUtils& d) { d.unlock_level_dialog->SetActive(true); },
         [](H&, DialogUtils& d) { return !Shows(d.unlock_level_dialog); }},
        {CT::Type_B_Resume, paused, [](H& h, DialogUtils&) { return !h.isPaused; }},
        {CT::Type_B_Exit, [](H& h, DialogUtils&) { h.currentLevel = 3; }, leftForHome},
        {CT::Type_Rating, [](H&, DialogUtils&) { PlayerPrefs::SetInt(VC::RATE_COUNT, 1); },
         [](H& h, DialogUtils&) { return h.hasRated == 1 && PlayerPrefs::GetInt(VC::RATE, 0) == 1; }},
        {CT::Type_Close_B_Hint, paused, [](H& h, DialogUtils&) { return !h.isPaused; }},
        {CT::Type_Close_B_Rating, paused, untouched},
        {CT::Type_Close_B_Network, [](H& h, DialogUtils&) { h.isGettingMoreTime = true; }, gameOver},
        {CT::Type_Close_B_Moretime_Dialog, [](H& h, DialogUtils&) { h.isGettingMoreTime = true; }, gameOver},
        {CT::Type_Hide_Loading_Dialog, paused, untouched},
        {CT::Type_Retry_Loading_Ad, paused, untouched},
        {CT::Type_Retry_Ad_B_Yes, paused, untouched},
        {CT::Type_Retry_Ad_B_No, nothing, gameOver},
        {CT::Type_More_Time_B_Yes, nothing, [](H&, DialogUtils&) { return Sent("sl_1_level_1_ExtraTime") == 1; }},
        {CT::Type_More_Time_B_No, nothing, gameOver},
        {CT::Type_Give_Moretime,
         [](H& h, DialogUtils&) {
             // Both flags are raised so that the check can see both of them lowered.
             h.isGettingMoreTime = true;
             h.isPaused = true;
         },
         [](H& h, DialogUtils&) { return !h.isGettingMoreTime && !h.isPaused; }},
        {CT::Type_B_Pasue, nothing, [](H& h, DialogUtils& d) { return h.isPaused && Shows(d.PauseMenu); }},
    };
    // Stops before the loop if a row was added or lost. A new answer needs its own row and a new
    // count here.
    ASSERT_EQ(std::size(cases), 25u);
    for (const Case& c : cases) {
        // The rows have no names, so a failure is identified by the number of its answer.
        SCOPED_TRACE(static_cast<int>(c.type));
        // Gives each row a fresh scene, so that one answer's pause or open dialog cannot satisfy
        // the next row. TearDown goes first because the framework has already run SetUp once, and
        // its own TearDown after the body then closes the last row's SetUp.
        TearDown();
        SetUp();
        c.before(*hospital, *hub);
        if (c.type == CT::Type_B_Pasue)
            hub->OnButtonPause();  // the hub's button raises it with its menu up
        else
            DialogUtils::StartCallback(c.type);
        EXPECT_TRUE(c.after(*hospital, *hub));
    }
}

TEST_F(HospitalAnswers, TheUseButtonsIconFollowsTheObjectHit) {
    // The icon is the expected index into the controller's images. The mug flag is read only when
    // something is held, and chooses between a mug and a bottle.
    struct Case {
        const char* name;
        const char* parent;
        bool holdsMug, holds;
        int icon;
    };
    // The icon can depend on more than the object's name. Cup2 gives 12 with the mug in hand but 0
    // with the bottle, WashEmpty gives 4 with a full hand and 10 with an empty one, and Apple is
    // placed under Foods to give 7. Both spellings of the toilet share 9.
    const Case cases[] = {
        {"SwitchWM", "", false, false, 13}, {"OvenStart", "", false, false, 11}, {"Cup2", "", true, true, 12},
        {"Cup2", "", false, true, 0},       {"basket", "", false, false, 5},     {"Apple", "Foods", false, false, 7},
        {"toilet2", "", false, false, 9},   {"Toilet", "", false, false, 9},     {"WashEmpty", "", false, true, 4},
        {"WashEmpty", "", false, false, 10}, {"WashEmptyHand", "", false, false, 10}, {"Cradle", "", false, false, 0},
    };
    // Each picture is named after its index, so the sprite on the button tells directly which
    // index was chosen. The list must reach 13, the highest icon in the rows.
    hospital->images = {"i0", "i1", "i2", "i3", "i4", "i5", "i6", "i7", "i8", "i9", "i10", "i11", "i12", "i13"};
    hospital->btnUse = GameObject::Create("UseButton");
    // Hidden once, before the loop: the first hit has to bring the button up and the later ones
    // must leave it up.
    hospital->btnUse->SetActive(false);
    auto* picture = hospital->btnUse->AddComponent<wm::Image>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " under " + c.parent);
        GameObject* parent = GameObject::Create(c.parent);
        GameObject* hit = GameObject::Create(c.name, parent->transform());
        auto* collider = hit->AddComponent<wm::BoxCollider>();
        // Called for every row, with null for an empty hand, so that the item of the row before is
        // not still held.
        hospital->Set_Hand_Item(c.holds ? GameObject::Create(c.holdsMug ? "coffeeMug" : "bottle") : nullptr);
        hospital->onItemHit(collider);
        EXPECT_EQ(picture->sprite, "i" + std::to_string(c.icon));
        EXPECT_TRUE(Shows(hospital->btnUse));
    }
}

// The level button: open at the running chapter's mark, locked above it; pressing a locked
// one still names its level and tells the controller, which refuses it.
TEST_F(HospitalAnswers, ALevelButtonsPictureFollowsTheRunningChaptersMark) {
    ReferenceManager_Hospital::MaxCompletedLevel = 3;
    struct Case {
        int levelNo;
        const char* picture;
    };
    // The mark itself is included: with the mark at 3, level 3 is open and level 4 is locked.
    for (const Case& c : {Case{3, "open"}, Case{4, "locked"}, Case{0, "open"}}) {
        GameObject* b = GameObject::Create("LevelButton");
        // The object stays inactive while the level number and pictures are filled in. No frame
        // runs between the activation and the check, so the picture has to be chosen during
        // activation, when those fields must already be set.
        b->SetActive(false);
        b->AddComponent<wm::Image>();
        auto* button = b->AddComponent<LevelItem_Shoping>();
        button->levelNo = c.levelNo;
        button->lockedImage = "locked";
        button->unlockedImage = "open";
        b->SetActive(true);
        EXPECT_EQ(b->GetComponent<wm::Image>()->sprite, c.picture) << c.levelNo;
    }
    int heard = 0;
    LevelItem_Shoping::OnlevelSelect.Subscribe([&heard] { ++heard; });
    GameObject* locked = GameObject::Create("Locked");
    auto* button = locked->AddComponent<LevelItem_Shoping>();
    // Level 6 lies above the mark of 3. The press still stores 6 as the chosen id and raises the
    // event once, yet the controller stays on level 2.
    button->levelNo = 6;
    hospital->currentLevel = 2;
    button->OnLevelSelected();
    EXPECT_EQ(VC::current_level_id, 6);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(hospital->currentLevel, 2) << "the controller refuses a level above its mark";
}

TEST_F(HospitalAnswers, TheSceneRelayReachesThePresentTargetsAndSkipsTheAbsent) {
    auto* relay = GameObject::Create("Relay")->AddComponent<ShopingAnimEvents>();
    hospital->canvas_screen_fader = GameObject::Create("Fader");
    relay->OnFadingEnd();
    EXPECT_FALSE(Shows(hospital->canvas_screen_fader)) << "the hospital, with no shopping controller";
    // No frame runs after this call, so the check looks for the step completion still waiting as a
    // delayed call.
    relay->OnCarMoveFinish();
    EXPECT_TRUE(hospital->IsInvoking("OnInstructionComplete"));

    // Neither game manager: each fade event does nothing.
    for (const char* e : {"OnFadingEnd2", "OnFadingMiddle", "OnFadingEnd3"}) EXPECT_TRUE(relay->CallByName(e)) << e;
    // From here the low-memory manager is present but the ordinary one is still absent, so the
    // same fade events now have a target.
    auto* lite = GameObject::Create("LiteManager")->AddComponent<led::StoreManagerLED>();
    lite->screan_fade = GameObject::Create("LiteFade");
    lite->screan_fade2 = GameObject::Create("LiteFade2");
    bool middle = false;
    // The callback must have run by the time the middle event returns. That event also leaves the
    // second fade hidden, while the first is checked after OnFadingEnd2.
    lite->ShowFading([&middle] { middle = true; });
    relay->OnFadingMiddle();
    EXPECT_TRUE(middle);
    EXPECT_FALSE(Shows(lite->screan_fade2));
    relay->OnFadingEnd2();
    EXPECT_FALSE(Shows(lite->screan_fade)) << "the low-memory copy takes the fades without the game manager";
}

}  // namespace
