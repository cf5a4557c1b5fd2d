// The throw game's twelve keys: first-run values, one setter writing all, bad stored values
// read as defaults without touching the others, and a reset that spares the rest of the game.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "minigames/throw/Preferences.h"
#include "support/PrefsFixture.h"

namespace {

using ThrowGame::Preferences;
using wm::PlayerPrefs;

class ThrowPreferences : public wm::test::PrefsFixture {
protected:
    // Each call adds a new component, so its values come from what is stored and not from an
    // earlier component's fields. Tests store their values before calling it.
    Preferences* Make() { return wm::GameObject::Create("Preferences")->AddComponent<Preferences>(); }
};

// Both the absence and the presence checks run over this list, so a key added to Preferences needs
// an entry here to be covered. Sensitivity is the one float.
constexpr const char* kTwelve[] = {"level", "bossLevel", "justLoaded", "giftIndex", "opponentLives", "cash",
                                   "weaponDamage", "bonus", "currentCashRequiredIndexForDamageUpgrade",
                                   "currentCashRequiredIndexForBonusUpgrade", "sensitivity", "levelStatus"};

TEST_F(ThrowPreferences, FirstRunLoadsTheDefaultsAndOneSetterWritesAllTwelveKeys) {
    Preferences* prefs = Make();
    EXPECT_EQ(prefs->Level(), 0);
    EXPECT_EQ(prefs->BossLevel(), 0);
    EXPECT_EQ(prefs->JustLoaded(), 1);
    EXPECT_EQ(prefs->GiftIndex(), 0);
    EXPECT_EQ(prefs->OpponentLives(), 3);
    EXPECT_EQ(prefs->Cash(), 0);
    EXPECT_EQ(prefs->WeaponDamage(), 50);
    EXPECT_EQ(prefs->Bonus(), 5);
    EXPECT_EQ(prefs->CurrentCashRequiredIndexForDamageUpgrade(), 1);
    EXPECT_EQ(prefs->CurrentCashRequiredIndexForBonusUpgrade(), 1);
    EXPECT_FLOAT_EQ(prefs->Sensitivity(), 300.0f);
    EXPECT_EQ(prefs->LevelStatus(), 0);
    // Loading and reading the defaults must not write them: the store stays empty until a setter
    // is called.
    for (const char* key : kTwelve) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;

    prefs->SetLevelStatus(4);
    for (const char* key : kTwelve) EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    // Keys that were not set are written with the values the component holds, here still the
    // defaults.
    EXPECT_EQ(PlayerPrefs::GetInt("weaponDamage"), 50);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("sensitivity"), 300.0f);

    Reopen();  // the next run reads what this one wrote
    EXPECT_EQ(Make()->LevelStatus(), 4);
}

TEST_F(ThrowPreferences, ImpossibleStoredValuesReadAsDefaultsAndLeaveTheRest) {
    struct Case {
        const char* key;
        int stored;
        // A pointer to the getter lets one loop read a different value for each row.
        int (Preferences::*read)() const;
        int expected;
    };
    // The fallback is each key's own default and not always 0: damage 0 reads as 50 and step -1 as
    // 1. A positive number can be impossible too, as boss level 7 is.
    const Case cases[] = {
        {"cash", -40, &Preferences::Cash, 0},
        {"level", -2, &Preferences::Level, 0},
        {"bossLevel", 7, &Preferences::BossLevel, 0},
        {"weaponDamage", 0, &Preferences::WeaponDamage, 50},
        {"currentCashRequiredIndexForDamageUpgrade", -1, &Preferences::CurrentCashRequiredIndexForDamageUpgrade, 1},
        {"opponentLives", -5, &Preferences::OpponentLives, 3},
    };
    for (const Case& c : cases) {
        PlayerPrefs::DeleteAll();
        // 9 differs from the default of 5, so reading it back proves that the bonus was kept and
        // not reset along with the bad key.
        PlayerPrefs::SetInt("bonus", 9);
        PlayerPrefs::SetInt(c.key, c.stored);
        Preferences* prefs = Make();
        EXPECT_EQ((prefs->*c.read)(), c.expected) << c.key;
        EXPECT_EQ(prefs->Bonus(), 9) << c.key;
    }
}

TEST_F(ThrowPreferences, SensitivityStaysWithinItsBoundsStoredOrSet) {
    // Unlike the impossible values above, a sensitivity out of range goes to the nearest bound and
    // not to the default of 300: 0 gives 5 and 4000 gives 1000.
    const std::pair<float, float> cases[] = {{0.0f, 5.0f}, {-20.0f, 5.0f}, {4000.0f, 1000.0f}, {250.0f, 250.0f}};
    for (auto [stored, expected] : cases) {
        PlayerPrefs::SetFloat("sensitivity", stored);
        EXPECT_FLOAT_EQ(Make()->Sensitivity(), expected) << stored;
    }
    Preferences* prefs = Make();
    // The setter bounds the value before it is stored, so the saved number is 1000 and not 1003.
    prefs->SetSensitivity(1003.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("sensitivity"), 1000.0f);
    prefs->SetSensitivity(-1.0f);
    EXPECT_FLOAT_EQ(prefs->Sensitivity(), 5.0f);
}

TEST_F(ThrowPreferences, ResetRestoresTheDefaultsAndKeepsTheGamesOtherProgress) {
    // These two keys are not among the twelve, so a reset that cleared the whole store would lose
    // them.
    PlayerPrefs::SetInt("player_coins", 420);
    PlayerPrefs::SetInt("CurrentLevel", 6);
    Preferences* prefs = Make();
    prefs->SetCash(900);
    prefs->SetWeaponDamage(75);
    prefs->Reset();
    EXPECT_EQ(prefs->Cash(), 0);
    EXPECT_EQ(prefs->WeaponDamage(), 50);
    // Reset removes the key and does not write a 0, while the same component already answers with
    // the defaults.
    EXPECT_FALSE(PlayerPrefs::HasKey("cash"));
    EXPECT_EQ(PlayerPrefs::GetInt("player_coins"), 420);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 6);
}

}  // namespace
