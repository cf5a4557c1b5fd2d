#include "minigames/throw/explosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/WaypointFollower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/OpponentController.h"
#include "minigames/throw/OpponentsGroupsReferences.h"
#include "minigames/throw/OpponentsgroupManager.h"
#include "minigames/throw/ReferenceManager.h"
#include "minigames/throw/ThrowWeaponController.h"
#include "minigames/throw/UiManager.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(explosion)

namespace {
constexpr float kShakeSeconds = 2, kShakeStrength = 0.075f, kBurstLife = 2;

glm::vec3 RandomFlatDirection() {
    const glm::vec2 p{wm::Random::Range(-1.0f, 1.0f), wm::Random::Range(-1.0f, 1.0f)};
    const float length = glm::length(p);
    return length < 0.00001f ? glm::vec3(0) : glm::vec3(p / length, 0);
}

OpponentsgroupManager* GroupOf(const OpponentController& opponent) {
    auto* holder = opponent.transform()->parent();
    auto* group = holder ? holder->parent() : nullptr;
    return group ? group->gameObject()->GetComponent<OpponentsgroupManager>() : nullptr;
}
}  // namespace

void explosion::BindMethods(wm::MethodTable& t) {
    t.Add("Explode", &explosion::Explode);
    t.Add("TurnHealthCanvasOff", &explosion::TurnHealthCanvasOff);
}

void explosion::visit(wm::FieldVisitor& v) {
    v.field("range", range);
    v.field("force", force);
    v.field("enemies", enemies);
    v.field("found", found);
    v.field("healthCanvasTransform", healthCanvasTransform);
}

void explosion::OnTriggerEnter(wm::Collider* other) {
    // The diaper is known by its controller: the scene keeps it on the default layer.
    auto* weapon = other ? other->gameObject()->GetComponentInParent<ThrowWeaponController>() : nullptr;
    if (!weapon || !weapon->move) return;
    weapon->movementLocked = true;
    if (auto* renderer = gameObject()->GetComponent<wm::MeshRenderer>()) renderer->SetEnabled(false);
    if (auto* own = gameObject()->GetComponent<wm::Collider>()) own->SetEnabled(false);
    Explode();
    ScanGuarded();
}

void explosion::Explode() {
    GameManager::ShakeCameraRig(kShakeSeconds, kShakeStrength);
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(true);
    auto* manager = GameManager::Instance();
    if (manager && ReferenceManager::Instance() && ReferenceManager::Instance()->fallOnGround)
        manager->PlayParticles(ReferenceManager::Instance()->fallOnGround.get(), transform()->position(), kBurstLife);
    for (auto* collider : wm::Physics::OverlapSphere(transform()->position(), range))
        if (auto* opponent = collider->gameObject()->GetComponent<OpponentController>()) KnockOut(*opponent);
    // A blast that takes the last opponent ends the level as a thrown kill does.
    auto* weapon = ThrowWeaponController::Instance();
    if (manager && manager->aliveOpponents < 1 && !manager->levelCompleted) {
        if (weapon) weapon->PauseFPSMovement();
        manager->levelCompleted = true;
        manager->LevelComplete(2.5f);
    }
}

// The opponent leaves its own group only; the group goes once, when its last one falls.
void explosion::KnockOut(OpponentController& opponent) {
    auto* weapon = ThrowWeaponController::Instance();
    auto* group = GroupOf(opponent);
    if (weapon && weapon->currentGroup && group && group->RemoveAlive(opponent.transform())) {
        if (auto* groups = OpponentsGroupsReferences::Instance()) groups->RemoveGroup(group->transform());
        weapon->continueMovement = weapon->groupKilled = true;
    }
    opponent.gameObject()->SetLayer(0);
    auto* manager = GameManager::Instance();
    if (opponent.alive && manager) {
        --manager->aliveOpponents;
        if (auto* ui = UiManager::Instance()) ui->ShowOpponentsCount(manager->aliveOpponents, manager->totalOpponents);
    }
    if (auto* skin = opponent.gameObject()->GetComponentInChildren<wm::SkinnedMeshRenderer>(); skin && skin->material())
        skin->material()->SetColor("_Color", {0.5f, 0.5f, 0.5f, 1});
    opponent.alive = opponent.moveTowardsPlayer = false;
    if (opponent.myTrigger) opponent.myTrigger->SetActive(false);
    if (opponent.animator) opponent.animator->SetEnabled(false);
    if (opponent.forcePoint)
        if (auto* body = opponent.forcePoint->GetComponent<wm::Rigidbody>())
            body->AddForce(force * RandomFlatDirection(), wm::ForceMode::Impulse);
    if (opponent.health) {
        opponent.health->SetFillAmount(0);
        if (auto* canvas = opponent.health->transform()->parent()) canvas->gameObject()->SetActive(false);
    }
    if (auto* box = opponent.gameObject()->GetComponent<wm::BoxCollider>()) box->SetEnabled(false);
    if (weapon) {
        weapon->throwOjectOpponent = false;
        weapon->SetPullBack();
    }
}

void explosion::ScanGuarded() {
    if (!enemies) return;
    for (int i = 0; i < enemies->childCount(); ++i)
        if (enemies->GetChild(i)->gameObject()->layer() != 0) {
            found = true;
            return;
        }
    if (auto* weapon = ThrowWeaponController::Instance()) weapon->throwOjectOpponent = false;
}

void explosion::TurnHealthCanvasOff() {
    if (!healthCanvasTransform) return;
    auto* opponent = healthCanvasTransform->gameObject()->GetComponent<OpponentController>();
    if (opponent && opponent->health && opponent->health->transform()->parent())
        opponent->health->transform()->parent()->gameObject()->SetActive(false);
}

}  // namespace ThrowGame
