// The throw game's main menu on its real scene, pressed as a player would: the upgrades
// take their price and move their step, refuse what cannot be paid or is already at the
// top, the sensitivity keeps within its bounds and reaches the aim, and the menu's way back restarts time.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "minigames/throw/CutSceneManager.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/ThrowWeaponController.h"
#include "minigames/throw/TouchCtrl.h"
#include "support/PrefsFixture.h"
#include "ThrowUiPress.h"

namespace {

using namespace ThrowGame;
using wm::PlayerPrefs;

// The scene's tables: DamageUpgrades, BonusUpgrades and CashRequiredForUpgrades.
constexpr int kDamage[] = {50, 60, 75, 90, 110, 135};
constexpr int kBonus[] = {5, 8, 12, 16, 20, 25};
// The three tables share one index: the price at a step buys the value at that step. A player at
// step 1 pays 100 for damage 60 or bonus 8, and entry 0 is the value a new player already has.
constexpr int kPrice[] = {0, 100, 250, 500, 900, 1500};

// SetUp stops short of loading the scene, so that a test can store the cash, steps or sensitivity
// it needs and only then call Load.
class ThrowMenus : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        KeepFilesInDataDir();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        wm::BuildList::Load(WENDMOOR_SOURCE_DIR);
        wm::Screen::SetSize(540, 1170);
        PlayerPrefs::SetInt("level", 1);  // past the tutorial
    }
    void TearDown() override {
        // A test may end with the menu open and the time scale at 0. The scale and the application
        // paths are static, so both are put back here, or the next test would start with time
        // stopped.
        wm::Time::SetTimeScale(1);
        wm::Application::SetPaths(".", ".");
        PrefsFixture::TearDown();
    }
    static void Load() {
        // Single mode replaces the scene that was there, which lets a test call Load once for each
        // of its cases.
        ASSERT_TRUE(wm::SceneManager::LoadNow(*wm::BuildList::ByName("DiaperThrow"), wm::LoadSceneMode::Single));
        Frames(2);
    }
    // A missing object is recorded as a failure here with its path, and the null goes back to the
    // caller. TextAt and Shown turn it into an empty string and false, so a wrong path can't pass
    // unnoticed as "not shown".
    static wm::GameObject* At(const std::string& path) {
        wm::GameObject* object = wm::World::FindByPath(path);
        EXPECT_NE(object, nullptr) << "no object at " << path;
        return object;
    }
    static std::string TextAt(const std::string& path) {
        auto* object = At(path);
        auto* text = object ? object->GetComponent<wm::Text>() : nullptr;
        return text ? text->text : "";
    }
    // Asks about the whole chain of parents: an object that is active itself but sits under a
    // hidden screen counts as not shown.
    static bool Shown(const std::string& path) {
        auto* object = At(path);
        return object && object->activeInHierarchy();
    }
    static void Press(const std::string& path) { wm::test::PressOn(path); }
    // Counts 60 frames to the second and rounds to the nearest frame: 3.2 s gives 192.
    static void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    static void OpenMenu() {
        Press("Canvas/OtherUi/Menu");
        ASSERT_TRUE(Shown("Canvas/MainMenu"));
    }
};

TEST_F(ThrowMenus, UpgradesPayTheirStepRefuseWhatCannotBeBoughtAndStopAtTheTop) {
    struct Case {
        const char* what;
        const char* button;
        // `step` is the table index of the next purchase and `stored` the upgrade's value saved
        // before the press; the want fields are the same three after it.
        int cash, step, stored;
        int wantCash, wantStep, wantStored;
        const char* alert;  // the screen the press opens, or nullptr
        bool badge;
    };
    const std::string damage = "currentCashRequiredIndexForDamageUpgrade";
    const std::string bonus = "currentCashRequiredIndexForBonusUpgrade";
    // The first row pays 100 of 500, leaving 400, and moves to step 2 with damage 60. The two rows
    // at damage step 5 differ in the stored value: 110 can still buy 135 for 1500, while 135 is
    // refused, so the value and not the step tells the top. Step 9 buys the last entry at the same
    // 1500 and stays 9.
    const Case cases[] = {
        {"first damage step", "Damage", 500, 1, kDamage[0], 500 - kPrice[1], 2, kDamage[1], nullptr, false},
        {"too little cash", "Damage", kPrice[1] - 1, 1, kDamage[0], kPrice[1] - 1, 1, kDamage[0], "OutOfCash", false},
        {"the last step", "Damage", 2000, 5, kDamage[4], 2000 - kPrice[5], 5, kDamage[5], nullptr, true},
        {"already at the top", "Damage", 2000, 5, kDamage[5], 2000, 5, kDamage[5], "MaxPurchase", true},
        {"a step past the list", "Damage", 2000, 9, kDamage[4], 2000 - kPrice[5], 9, kDamage[5], nullptr, true},
        {"first bonus step", "Bonus", 500, 1, kBonus[0], 500 - kPrice[1], 2, kBonus[1], nullptr, false},
        {"bonus at the top", "Bonus", 2000, 5, kBonus[5], 2000, 5, kBonus[5], "MaxPurchase", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool isDamage = std::string(c.button) == "Damage";
        const std::string stepKey = isDamage ? damage : bonus;
        const std::string valueKey = isDamage ? "weaponDamage" : "bonus";
        // Clearing drops what the row before bought, and with it the level stored by SetUp, so
        // that is written again. All of it has to come before Load.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("level", 1);
        PlayerPrefs::SetInt("cash", c.cash);
        PlayerPrefs::SetInt(stepKey, c.step);
        PlayerPrefs::SetInt(valueKey, c.stored);
        Load();
        OpenMenu();
        Press(std::string("Canvas/MainMenu/") + c.button + "/Buy");
        // The fallback of -1 tells a key that is absent from one that holds 0.
        EXPECT_EQ(PlayerPrefs::GetInt("cash", -1), c.wantCash);
        EXPECT_EQ(PlayerPrefs::GetInt(stepKey, -1), c.wantStep);
        EXPECT_EQ(PlayerPrefs::GetInt(valueKey, -1), c.wantStored);
        // The fallback is the other upgrade's starting value, so the check holds whether its key
        // was never written or was written with that value.
        EXPECT_EQ(PlayerPrefs::GetInt(isDamage ? "bonus" : "weaponDamage", isDamage ? 5 : 50), isDamage ? 5 : 50)
            << "the other upgrade is untouched";
        // The null test comes first because a std::string must not be built from a null pointer.
        // With no alert wanted, both screens have to be hidden.
        for (const char* alert : {"OutOfCash", "MaxPurchase"})
            EXPECT_EQ(Shown(std::string("Canvas/") + alert), c.alert && std::string(c.alert) == alert) << alert;
        EXPECT_EQ(Shown("Canvas/MainMenu"), c.alert == nullptr);
        // The object's own flag is read, not Shown: at the top the alert has hidden the menu, and
        // the badge below it would read as hidden too.
        EXPECT_EQ(At(std::string("Canvas/MainMenu/") + c.button + "/Max")->activeSelf(), c.badge);
        EXPECT_EQ(TextAt("Canvas/Cash/Text"), std::to_string(c.wantCash));
        if (c.alert) {
            Press(std::string("Canvas/") + c.alert + "/Close");
            EXPECT_TRUE(Shown("Canvas/MainMenu")) << "the alert closes back onto the menu";
        }
    }
}

// Nothing but cash is stored, so damage starts at 50 and step 1. The purchase brings it to 60, and
// the menu then offers the step after: 75 for 250. The weapon must hold 60 at once, without
// another load.
TEST_F(ThrowMenus, TheDamageUpgradeArmsTheDiaperAndShowsTheNextStep) {
    PlayerPrefs::SetInt("cash", 500);
    Load();
    OpenMenu();
    Press("Canvas/MainMenu/Damage/Buy");
    EXPECT_EQ(TextAt("Canvas/MainMenu/Damage/Value"), std::to_string(kDamage[2]));
    EXPECT_EQ(TextAt("Canvas/MainMenu/Damage/Price"), std::to_string(kPrice[2]));
    EXPECT_FLOAT_EQ(ThrowWeaponController::Instance()->HammerPower, kDamage[1]);
}

TEST_F(ThrowMenus, SensitivityMovesByFiveWithinItsBounds) {
    struct Case {
        float stored;
        const char* button;
        float want;
    };
    // A step that would cross a bound lands on it: 7 less 5 is 2 and becomes 5, 998 plus 5 is 1003
    // and becomes 1000.
    const Case cases[] = {{300, "More", 305}, {300, "Less", 295}, {5, "Less", 5},
                          {7, "Less", 5},     {1000, "More", 1000}, {998, "More", 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " " + c.button);
        PlayerPrefs::SetFloat("sensitivity", c.stored);
        Load();
        OpenMenu();
        Press(std::string("Canvas/MainMenu/Sensitivity/") + c.button);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("sensitivity", -1), c.want);
        EXPECT_EQ(TextAt("Canvas/MainMenu/Sensitivity/Value"), std::to_string(static_cast<int>(c.want)));
        EXPECT_FLOAT_EQ(wm::World::FindByPath("FPS/AimHolder")->GetComponent<TouchCtrl>()->sensitivity, c.want)
            << "the aim turns at what the menu shows";
    }
}

TEST_F(ThrowMenus, TheMenuStopsTimeAndSoundAndPlayBringsBothBack) {
    Load();
    auto* listener = wm::Camera::main()->gameObject()->GetComponent<wm::AudioListener>();
    ASSERT_NE(listener, nullptr);
    OpenMenu();
    // Frames go on while the scale is 0, and Play has to answer in that state, so the button can't
    // wait on scaled time.
    EXPECT_EQ(wm::Time::timeScale(), 0);
    EXPECT_FALSE(listener->enabled());
    Press("Canvas/MainMenu/Play");
    EXPECT_EQ(wm::Time::timeScale(), 1);
    EXPECT_TRUE(listener->enabled());
    EXPECT_FALSE(Shown("Canvas/MainMenu"));
}

// Behind the open menu the intro plays over and over, from the path's start, on real time
// (the menu stops the game's); back to play it stops, the play screen is back and the player
// is where they were.
TEST_F(ThrowMenus, TheIntroLoopsWhileTheMenuIsOpenAndStopsWhenPlayResumes) {
    Load();
    auto* cut = GameManager::Instance()->cutScene.get();
    ASSERT_NE(cut, nullptr);
    EXPECT_FALSE(cut->enabled()) << "never under play";
    const char* hud[] = {"Canvas/OtherUi/Health", "Canvas/OtherUi/AimIdle", "Canvas/OtherUi/Restart",
                         "Canvas/OtherUi/Opponents", "Canvas/Cash"};
    for (const char* part : hud) ASSERT_TRUE(Shown(part)) << part;
    wm::Transform* rig = wm::World::FindByPath("FPS")->transform();
    // Without this move the player would stand at the path's start, and the jump back there on
    // opening the menu, and the return on Play, could not be seen.
    rig->SetPosition(rig->position() + glm::vec3(0, 0, 2));  // somewhere along the path
    const glm::vec3 along = rig->position();
    OpenMenu();
    EXPECT_TRUE(cut->enabled());
    for (const char* part : hud) EXPECT_FALSE(Shown(part)) << part;
    EXPECT_NEAR(rig->position().z, along.z - 2, 1e-3f) << "seen from the path's start";
    EXPECT_EQ(cut->runs, 1);
    EXPECT_TRUE(Shown("Intro/Hammer"));
    EXPECT_TRUE(Shown("Intro/Villain"));
    Wait(cut->duration + 0.1f);
    EXPECT_FALSE(Shown("Intro/Hammer")) << "it reached the villain";
    EXPECT_GT(At("Intro/Villain/Body")->GetComponent<wm::Rigidbody>()->velocity().x, 0) << "knocked";
    // Together with the wait above this makes 3.0 s since the menu opened, just short of the
    // second run. The next 0.4 s passes 3.2 s, and another 3.2 s passes 6.4 s, where the third
    // begins.
    Wait(3.2f - cut->duration - 0.3f);
    EXPECT_EQ(cut->runs, 1);
    Wait(0.4f);
    EXPECT_EQ(cut->runs, 2) << "again 3.2 s after the first";
    EXPECT_TRUE(Shown("Intro/Hammer"));
    Wait(3.2f);
    EXPECT_EQ(cut->runs, 3);
    Press("Canvas/MainMenu/Play");
    EXPECT_FALSE(cut->enabled());
    for (const char* part : hud) EXPECT_TRUE(Shown(part)) << part;
    EXPECT_FALSE(Shown("Intro/Hammer"));
    EXPECT_FALSE(Shown("Intro/Villain"));
    EXPECT_NEAR(glm::distance(rig->position(), along), 0, 1e-3f) << "play goes on from where it was";
    // Longer than the 3.2 s between runs, so an intro still going would have raised the count.
    Wait(4);
    EXPECT_EQ(cut->runs, 3);
}

TEST_F(ThrowMenus, TheCollectedBonusIsBankedAtThePressAndOnlyTheCounterCountsUp) {
    PlayerPrefs::SetInt("cash", 30);
    Load();
    // No bonus is stored, so the starting 5 is added to 30. The saved cash is 35 at once, while
    // the text still reads 30 after half a second and has caught up by two and a half.
    GameManager::Instance()->CollectCash();
    EXPECT_EQ(PlayerPrefs::GetInt("cash", -1), 35) << "saved before any scene load can outrun it";
    Frames(30);
    EXPECT_EQ(TextAt("Canvas/Cash/Text"), "30") << "the counter waits before counting";
    Frames(120);
    EXPECT_EQ(TextAt("Canvas/Cash/Text"), "35");
    EXPECT_EQ(PlayerPrefs::GetInt("cash", -1), 35);
}

}  // namespace
