#include "minigames/throw/LevelScript.h"

#include "engine/time/Time.h"
#include "minigames/throw/ThrowWeaponController.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(LevelScript)

void LevelScript::Start() {
    if (auto* weapon = ThrowWeaponController::Instance()) weapon->bossLevel = false;
    wm::Time::SetTimeScale(1);
}

}  // namespace ThrowGame
