/*
 * Clears at Start what an earlier level may have left behind: the boss flag MonsterController
 * sets, a halted walker or a changed time scale.
 */
#include "minigames/throw/LevelScript.h"

#include "engine/time/Time.h"
#include "minigames/throw/MoveThePlayer.h"
#include "minigames/throw/ThrowWeaponController.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(LevelScript)

void LevelScript::Start() {
    auto* weapon = ThrowWeaponController::Instance();
    if (weapon) weapon->bossLevel = false;
    if (auto* walker = MoveThePlayer::OfRig()) walker->move = true;
    wm::Time::SetTimeScale(1);
}

}  // namespace ThrowGame
