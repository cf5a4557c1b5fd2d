// Throw-game level files: the first level's file replaced by the input, then loaded by the
// stored level number and staged on the shipped scene as play does (its groups, opponents
// and environment), with a second of play. A file that does not build sends the player home
// with every saved value kept.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/ThrowStage.h"

using wm::fuzz::FuzzWorld;
using wm::fuzz::ThrowStage;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzWorld::Start();
    ThrowStage::Install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ThrowStage::WriteLevel(1, std::string(reinterpret_cast<const char*>(data), size));
    wm::PlayerPrefs::SetInt("level", 3);  // three levels on the scene: the fourth wraps to the first
    wm::PlayerPrefs::SetInt("player_coins", 1234);
    ThrowStage::Stage();
    if (wm::PlayerPrefs::GetInt("player_coins", 0) != 1234 || wm::PlayerPrefs::GetInt("level", -1) < 3) abort();
    FuzzWorld::Clean();
    return 0;
}
