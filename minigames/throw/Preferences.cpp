/*
 * Keeps the game's progress in memory and mirrors it to the preferences store. Load fills the
 * fields, replacing unusable stored values; a setter changes one field and then writes the whole
 * set through Save. Reset deletes the keys and runs Load again, so the fields return to the
 * defaults given there and not to the initialisers in the class.
 */
#include "minigames/throw/Preferences.h"

#include <algorithm>
#include <cmath>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsBatch.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(Preferences)

namespace {

using wm::PlayerPrefs;

// Reset deletes just what is listed here, so a key added to Load and Save must be added here too
// or its value survives a reset.
constexpr const char* kKeys[] = {"level", "bossLevel", "justLoaded", "giftIndex", "opponentLives", "cash",
                                 "weaponDamage", "bonus", "currentCashRequiredIndexForDamageUpgrade",
                                 "currentCashRequiredIndexForBonusUpgrade", "sensitivity", "levelStatus"};

// Counters, flags and prices below 0 (or a boolean flag above 1) cannot come from play.
int ReadAtLeast(const char* key, int fallback, int least) {
    // A value under the limit is replaced by the fallback, not raised to the limit: a stored
    // weaponDamage of 0 has the limit 1 and reads as 50.
    const int value = PlayerPrefs::GetInt(key, fallback);
    return value < least ? fallback : value;
}

int ReadFlag(const char* key, int fallback) {
    const int value = PlayerPrefs::GetInt(key, fallback);
    return value == 0 || value == 1 ? value : fallback;
}

float ClampSensitivity(float value) {
    return std::clamp(value, Preferences::kMinSensitivity, Preferences::kMaxSensitivity);
}

}  // namespace

void Preferences::Load() {
    _level = ReadAtLeast("level", 0, 0);
    _bossLevel = ReadFlag("bossLevel", 0);
    // Read without a range check, unlike the other flag.
    _justLoaded = PlayerPrefs::GetInt("justLoaded", 1);
    _giftIndex = ReadAtLeast("giftIndex", 0, 0);
    _opponentLives = ReadAtLeast("opponentLives", 3, 0);
    // Negative cash becomes 0, which is also the default.
    _cash = std::max(0, PlayerPrefs::GetInt("cash", 0));
    _weaponDamage = ReadAtLeast("weaponDamage", 50, 1);
    _bonus = ReadAtLeast("bonus", 5, 0);
    _currentCashRequiredIndexForDamageUpgrade = ReadAtLeast("currentCashRequiredIndexForDamageUpgrade", 1, 0);
    _currentCashRequiredIndexForBonusUpgrade = ReadAtLeast("currentCashRequiredIndexForBonusUpgrade", 1, 0);
    const float sensitivity = PlayerPrefs::GetFloat("sensitivity", 300.0f);
    // The finite test has to come first, because clamp passes NaN through. Finite values are
    // pulled into range: 2000 reads as 1000 and 1 reads as 5.
    _sensitivity = std::isfinite(sensitivity) ? ClampSensitivity(sensitivity) : 300.0f;
    _levelStatus = ReadAtLeast("levelStatus", 0, 0);
}

// One transaction, so a failed write never leaves half of the twelve keys new.
void Preferences::Save() const {
    wm::PrefsBatch()
        .SetInt("level", _level)
        .SetInt("bossLevel", _bossLevel)
        .SetInt("justLoaded", _justLoaded)
        .SetInt("giftIndex", _giftIndex)
        .SetInt("opponentLives", _opponentLives)
        .SetInt("cash", _cash)
        .SetInt("weaponDamage", _weaponDamage)
        .SetInt("bonus", _bonus)
        .SetInt("currentCashRequiredIndexForDamageUpgrade", _currentCashRequiredIndexForDamageUpgrade)
        .SetInt("currentCashRequiredIndexForBonusUpgrade", _currentCashRequiredIndexForBonusUpgrade)
        .SetFloat("sensitivity", _sensitivity)
        .SetInt("levelStatus", _levelStatus)
        .Commit();
}

void Preferences::Reset() {
    for (const char* key : kKeys) PlayerPrefs::DeleteKey(key);
    // With the keys gone each read returns its fallback, for example 3 lives and a bonus of 5.
    Load();
}

void Preferences::SetSensitivity(float value) {
    // NaN or infinity leaves both the field and the store as they were.
    if (!std::isfinite(value)) return;
    Store(_sensitivity, ClampSensitivity(value));
}

}  // namespace ThrowGame
