#include "minigames/throw/LevelScript.h"

#include "engine/time/Time.h"
#include "minigames/throw/MoveThePlayer.h"
#include "minigames/throw/ThrowWeaponController.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(LevelScript)

void LevelScript::visit(wm::FieldVisitor& v) { v.field("path", path); }

void LevelScript::Start() {
    auto* weapon = ThrowWeaponController::Instance();
    if (weapon) weapon->bossLevel = false;
    if (weapon && weapon->pathFollower) weapon->pathFollower->SetPath(path.get());
    if (auto* walker = MoveThePlayer::OfRig()) walker->move = true;
    wm::Time::SetTimeScale(1);
}

}  // namespace ThrowGame
