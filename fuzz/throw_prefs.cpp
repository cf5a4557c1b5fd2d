// The throw game's twelve saved keys, each absent or holding any type and value, then the
// game's scene with its level load. Every key reads as a value play could make or as its
// default, the level resource named is one the scene ships, and no other saved value moves.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/ThrowStage.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/Preferences.h"

using wm::PlayerPrefs;
using wm::fuzz::FuzzWorld;
using wm::fuzz::ThrowStage;

namespace {

constexpr const char* kKeys[] = {"level", "bossLevel", "justLoaded", "giftIndex", "opponentLives", "cash",
                                 "weaponDamage", "bonus", "currentCashRequiredIndexForDamageUpgrade",
                                 "currentCashRequiredIndexForBonusUpgrade", "sensitivity", "levelStatus"};

void Store(FuzzedDataProvider& in, const char* key) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: break;  // absent
        case 1: PlayerPrefs::SetInt(key, in.ConsumeIntegral<int>()); break;
        case 2: PlayerPrefs::SetFloat(key, in.ConsumeFloatingPoint<float>()); break;
        default: PlayerPrefs::SetString(key, in.ConsumeRandomLengthString(32)); break;
    }
}

void ExpectPlayable(const ThrowGame::Preferences& prefs) {
    const float s = prefs.Sensitivity();
    if (!std::isfinite(s) || s < ThrowGame::Preferences::kMinSensitivity || s > ThrowGame::Preferences::kMaxSensitivity)
        abort();
    if (prefs.Level() < 0 || prefs.Cash() < 0 || prefs.WeaponDamage() < 1 || prefs.BossLevel() < 0 ||
        prefs.BossLevel() > 1)
        abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzWorld::Start();
    ThrowStage::Install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    PlayerPrefs::SetInt("player_coins", 1234);
    PlayerPrefs::SetString("unrelated", "kept");
    for (const char* key : kKeys) Store(in, key);
    const bool boss = PlayerPrefs::GetInt("bossLevel", 0) == 1;
    const bool staged = ThrowStage::Stage();
    // The shipped scene has no boss levels: only a boss level may fail to load.
    if (!staged && !boss) abort();
    if (auto* prefs = ThrowGame::Preferences::Instance()) ExpectPlayable(*prefs);
    if (auto* manager = ThrowGame::GameManager::Instance(); manager && !boss &&
        (manager->currentLevelIndex < 1 || manager->currentLevelIndex > manager->totalLevels))
        abort();
    if (PlayerPrefs::GetInt("player_coins", 0) != 1234 || PlayerPrefs::GetString("unrelated") != "kept") abort();
    FuzzWorld::Clean();
    return 0;
}
