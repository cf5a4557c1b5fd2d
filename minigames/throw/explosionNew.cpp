/*
 * Sets off a blast when the diaper touches it while the rig stands still, or when Explode is
 * called directly. Explode gathers the opponents in range, sends each through KnockOut once, and
 * then uses explosion's own win check, so both kinds of explosive finish a level alike. KnockOut
 * relies on the group's aliveEnemies list to decide whether the alive count drops. It shares
 * GameManager's count and ThrowWeaponController's flags with the rest of the game.
 */
#include "minigames/throw/explosionNew.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Haptics.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/MoveThePlayer.h"
#include "minigames/throw/OpponentController.h"
#include "minigames/throw/OpponentsGroupsReferences.h"
#include "minigames/throw/OpponentsgroupManager.h"
#include "minigames/throw/SoundManager.h"
#include "minigames/throw/ThrowWeaponController.h"
#include "minigames/throw/TimeManager.h"
#include "minigames/throw/UiManager.h"
#include "minigames/throw/explosion.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(explosionNew)

namespace {
constexpr float kShakeSeconds = 2, kShakeStrength = 0.05f, kSlowDown = 0.2f, kFadeAfter = 1;

// A rig without a walker counts as standing, so the explosive can still go off.
bool RigWalking() {
    auto* walker = MoveThePlayer::OfRig();
    return walker && walker->move;
}
}  // namespace

void explosionNew::BindMethods(wm::MethodTable& t) {
    t.Add("Explode", &explosionNew::Explode);
    t.Add("TurnHealthCanvasOff", &explosionNew::TurnHealthCanvasOff);
}

void explosionNew::visit(wm::FieldVisitor& v) {
    v.field("range", range);
    v.field("force", force);
    v.field("found", found);
    v.field("healthCanvasTransform", healthCanvasTransform);
}

void explosionNew::OnTriggerEnter(wm::Collider* other) {
    // The diaper is known by its controller, as the barrels know it.
    auto* weapon = other ? other->gameObject()->GetComponentInParent<ThrowWeaponController>() : nullptr;
    // Contact during the walk returns before anything is switched off, so the explosive can still
    // be set off later. Unlike explosion, this does not look at the weapon's own move flag.
    if (!weapon || RigWalking()) return;
    weapon->movementLocked = true;
    if (auto* renderer = gameObject()->GetComponent<wm::MeshRenderer>()) renderer->SetEnabled(false);
    if (auto* own = gameObject()->GetComponent<wm::Collider>()) own->SetEnabled(false);
    Explode();
}

void explosionNew::Explode() {
    wm::Haptics::Play(wm::HapticType::HeavyImpact);
    if (auto* time = TimeManager::Instance()) time->SLowDown(kSlowDown);
    GameManager::ShakeCameraRig(kShakeSeconds, kShakeStrength);
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(true);
    // An opponent has several colliders (its head): each is felled once.
    std::set<OpponentController*> felled;
    for (auto* collider : wm::Physics::OverlapSphere(transform()->position(), range)) {
        // Above starts from the collider's transform, so a hit on a head and one on a body lead to
        // the same opponent; the second insert fails and is skipped.
        auto* opponent = OpponentController::Above(collider->transform());
        if (opponent && felled.insert(opponent).second) KnockOut(*opponent);
    }
    // Must follow the loop, which lowers the count: with two left and both felled it reads 0 and
    // the level is won.
    explosion::CompleteIfNoneLeft();
}

void explosionNew::KnockOut(OpponentController& opponent) {
    auto* weapon = ThrowWeaponController::Instance();
    // Nobody is felled while the weapon has continueMovement set. The health test keeps an
    // opponent who is already down from going through the death effect, sound and throw again.
    if ((weapon && weapon->continueMovement) || opponent.healthFill() <= ThrowWeaponController::kDeadFill) return;
    opponent.DeadEffect(kFadeAfter);
    auto* group = opponent.Group();
    // Must be read before RemoveAlive takes the opponent off this list; afterwards the search
    // would find nothing and the count would not drop.
    const bool held = group && std::ranges::any_of(group->aliveEnemies, [&](const wm::Ref<wm::Transform>& t) {
                          return t.get() == opponent.transform();
                      });
    const bool emptied = group && group->RemoveAlive(opponent.transform());
    // Only an opponent that was still on its group's list lowers the count; one without a group
    // leaves it as it is.
    if (auto* manager = GameManager::Instance(); held && manager) {
        --manager->aliveOpponents;
        if (auto* ui = UiManager::Instance()) ui->ShowOpponentsCount(manager->aliveOpponents, manager->totalOpponents);
    }
    // The group is dropped and the flags for moving on are set only when this was its last
    // opponent and the rig is standing.
    if (weapon && emptied && !RigWalking()) {
        if (auto* groups = OpponentsGroupsReferences::Instance()) groups->RemoveGroup(group->transform());
        weapon->continueMovement = weapon->groupKilled = weapon->movementLocked = true;
    }
    if (auto* sounds = SoundManager::Instance()) SoundManager::Play(sounds->hit);
    opponent.BlownAway(force);
    if (weapon) {
        weapon->throwOjectOpponent = false;
        weapon->SetPullBack();
    }
}

void explosionNew::TurnHealthCanvasOff() {
    if (!healthCanvasTransform) return;
    // Looks on that very object for the controller, so the field has to point at the opponent
    // itself.
    if (auto* opponent = healthCanvasTransform->gameObject()->GetComponent<OpponentController>())
        opponent->HideHealthCanvas();
}

}  // namespace ThrowGame
