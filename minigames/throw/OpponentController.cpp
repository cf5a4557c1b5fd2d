/*
 * Runs one opponent. Start takes its stats from the category table and its target from the
 * reference manager; Update then walks it towards the rig and, within reach, lands timed blows
 * through DamagePlayer. moveTowardsPlayer gates the walk, alive and standing gate the blows.
 * ContinueWalk sets them again after a knock-down, while BlownAway and DeadEffect clear alive and
 * empty the health bar.
 */
#include "minigames/throw/OpponentController.h"

#include <iterator>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/OpponentsgroupManager.h"
#include "minigames/throw/RandomFlatDirection.h"
#include "minigames/throw/ReferenceManager.h"
#include "minigames/throw/SoundManager.h"
#include "minigames/throw/ThrowWeaponController.h"
#include "minigames/throw/UiManager.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(OpponentController)

namespace {
constexpr int kOpponentLayer = 11;
constexpr float kFadeBurstLife = 2.5f, kFadeBlink = 0.1f;
constexpr int kFadeBlinks = 10;
}

void OpponentController::visit(wm::FieldVisitor& v) {
    v.field("bodyHits", bodyHits);
    v.field("headHits", headHits);
    v.field("power", power);
    v.field("reward", reward);
    v.field("opponentType", opponentType);
    v.field("opponentCat", opponentCat);
    v.field("myTrigger", myTrigger);
    v.field("moveTowardsPlayer", moveTowardsPlayer);
    v.field("moveSpeed", moveSpeed);
    v.field("standing", standing);
    v.field("alive", alive);
    v.field("forcePoint", forcePoint);
    v.field("health", health);
    v.field("lives", lives);
    v.field("isMovable", isMovable);
}

// The nearest opponent wins, `t` itself included; a null `t` gives null.
OpponentController* OpponentController::Above(wm::Transform* t) {
    for (; t; t = t->parent())
        if (auto* opponent = t->gameObject()->GetComponent<OpponentController>()) return opponent;
    return nullptr;
}

// Taken in Awake, before Update can move it.
void OpponentController::Awake() { initalPos = transform()->position(); }

void OpponentController::Start() {
    animator = gameObject()->GetComponent<wm::Animator>();
    SetOpponentValues();
    if (auto* weapon = ThrowWeaponController::Instance()) weapon->movementLocked = false;
    if (auto* manager = GameManager::Instance()) {
        // With a manager present, its chances and speeds replace the values loaded from the level
        // file.
        lives = manager->opponentChances;
        moveSpeed = gameObject()->CompareTag("binded") ? manager->explosiveOppenentsMoveSpeed
                                                       : manager->otherOppenentsMoveSpeed;
    }
    if (auto* refs = ReferenceManager::Instance()) target = refs->FPS;
}

void OpponentController::SetOpponentValues() {
    auto* m = GameManager::Instance();
    if (!m) return;
    // The category's number is the row index, so the rows must keep the order of OpponentCat: EF
    // is 3 and takes the fourth row.
    const struct {
        int body, head, power, reward;
    } table[] = {{m->E1_bodyChances, m->E1_headChances, m->E1_power, m->E1_reward},
                 {m->E2_bodyChances, m->E2_headChances, m->E2_power, m->E2_reward},
                 {m->E3_bodyChances, m->E3_headChances, m->E3_power, m->E3_reward},
                 {m->EF_bodyChances, m->EF_headChances, m->EF_power, m->EF_reward},
                 {m->B1_bodyChances, m->B1_headChances, m->B1_power, m->B1_reward},
                 {m->B2_bodyChances, m->B2_headChances, m->B2_power, m->B2_reward}};
    // A level file may name a category the game has not: it plays as the first.
    const int cat = static_cast<int>(opponentCat);
    // Valid numbers are 0 to 5; 6 or -1 is caught here, before it could index outside the table.
    if (cat < 0 || cat >= static_cast<int>(std::size(table))) {
        wm::Log::Warning("throw game: opponent '" + gameObject()->name() + "' has no category " + std::to_string(cat) +
                         "; it plays as the first");
        // Written back to the field, so later readers of the category also see a valid one.
        opponentCat = OpponentCat::E1;
    }
    const auto& row = table[static_cast<int>(opponentCat)];
    bodyHits = static_cast<float>(row.body);
    headHits = static_cast<float>(row.head);
    power = static_cast<float>(row.power);
    reward = row.reward;
}

void OpponentController::Update() {
    // Walks first, so that Strike measures the distance from this frame's new position.
    Approach();
    Strike();
}

void OpponentController::Approach() {
    if (!moveTowardsPlayer || !isMovable || !target) return;
    const glm::vec3 here = transform()->position();
    // The goal keeps the opponent's own height, so it walks level even when the rig stands higher
    // or lower.
    const glm::vec3 goal(target->position().x, here.y, target->position().z);
    const glm::vec3 to = goal - here;
    const float step = moveSpeed * wm::Time::deltaTime();
    const float distance = glm::length(to);
    // Taking the goal when the step reaches it prevents overshoot, and also covers a distance of
    // zero, which could not be divided by.
    transform()->SetPosition(distance <= step ? goal : here + to / distance * step);
    if (glm::length(goal - transform()->position()) < 0.1f) moveTowardsPlayer = false;
}

void OpponentController::Strike() {
    auto* manager = GameManager::Instance();
    // Measured on the ground plane only; a difference in height does not put the rig out of reach.
    const bool near = target && glm::length(glm::vec2(target->position().x - transform()->position().x,
                                                      target->position().z - transform()->position().z)) <= kReach;
    if (!near || !alive || !standing || !manager || manager->gameFail || manager->levelCompleted) {
        // Time in reach is not saved up: leaving after 1.4 seconds starts the count from zero, so
        // the first blow needs a full kBlowGap of unbroken reach.
        blowClock_ = 0;
        return;
    }
    blowClock_ += wm::Time::deltaTime();
    if (blowClock_ < kBlowGap) return;
    blowClock_ = 0;
    DamagePlayer();
}

void OpponentController::DamagePlayer() {
    auto* ui = UiManager::Instance();
    auto* manager = GameManager::Instance();
    // Checked again because this method is public and can be called without Strike; gameFail also
    // keeps a second opponent from losing the level twice.
    if (!alive || !ui || !manager || manager->gameFail) return;
    // The returned value is compared as the health the player has left: above kDeadFill the blow
    // only shakes the camera.
    const float fill = ui->HurtPlayer(manager->otherLevelPlayerChances);
    if (fill > ThrowWeaponController::kDeadFill) {
        GameManager::ShakeCameraRig(0.5f, 0.05f);
        return;
    }
    alive = false;
    PlayTrigger("idleX");
    // Set before the defeat is reported, so the Strike of every other opponent stops as well.
    manager->gameFail = true;
    manager->PlayerDefeated(false);
}

void OpponentController::PlayTrigger(const char* name) {
    if (!animator) return;
    // BlownAway switches the animator off, and a disabled one would not play the trigger.
    animator->SetEnabled(true);
    animator->SetTrigger(name);
}

void OpponentController::MoveTowardsPlayer() {
    if (isMovable) moveTowardsPlayer = true;
}

void OpponentController::ContinueWalk() {
    // One whose health is spent stays down; an opponent without a health image counts as 0 here.
    if (healthFill() <= ThrowWeaponController::kDeadFill) return;
    if (isMovable) MoveTowardsPlayer();
    standing = true;
    alive = true;
    // Undoes a change of layer such as the one BlownAway makes.
    gameObject()->SetLayer(kOpponentLayer);
}

// Looks exactly two levels up, opponent to holder to group, so an extra object between them would
// make this null.
OpponentsgroupManager* OpponentController::Group() const {
    auto* holder = transform()->parent();
    auto* group = holder ? holder->parent() : nullptr;
    return group ? group->gameObject()->GetComponent<OpponentsgroupManager>() : nullptr;
}

void OpponentController::BlownAway(float force) {
    gameObject()->SetLayer(0);
    if (auto* skin = gameObject()->GetComponentInChildren<wm::SkinnedMeshRenderer>(); skin && skin->material())
        skin->material()->SetColor("_Color", {0.5f, 0.5f, 0.5f, 1});
    alive = moveTowardsPlayer = false;
    if (myTrigger) myTrigger->SetActive(false);
    // Switched off before the impulse, so the animation does not hold the body in its pose.
    if (animator) animator->SetEnabled(false);
    if (forcePoint)
        if (auto* body = forcePoint->GetComponent<wm::Rigidbody>())
            body->AddForce(force * RandomFlatDirection(), wm::ForceMode::Impulse);
    // An empty bar also makes ContinueWalk turn it away.
    if (health) health->SetFillAmount(0);
    HideHealthCanvas();
    if (auto* box = gameObject()->GetComponent<wm::BoxCollider>()) box->SetEnabled(false);
}

void OpponentController::HideHealthCanvas() {
    // Hides the bar's direct parent, so the image must sit immediately under its canvas.
    if (auto* canvas = health ? health->transform()->parent() : nullptr) canvas->gameObject()->SetActive(false);
}

void OpponentController::DeadEffect(float delay) {
    // Cleared at once rather than after the delay, so it lands no blow while it waits to fade.
    alive = false;
    if (health) health->SetFillAmount(0);
    StartCoroutine(FadeAway(delay));
}

// Blinks out: ten swings of its colour between full and nothing, a tenth of a second each.
wm::Coroutine OpponentController::FadeAway(float delay) {
    co_await wm::WaitForSeconds{delay};
    if (auto* sounds = SoundManager::Instance()) SoundManager::Play(sounds->blip);
    auto* refs = ReferenceManager::Instance();
    auto* manager = GameManager::Instance();
    // Read after the wait, so the burst appears where the body has come to rest; forcePoint is
    // preferred because it is the part physics pushes.
    const glm::vec3 at = forcePoint ? forcePoint->transform()->position() : transform()->position();
    if (refs && manager && refs->fallOnGround) manager->PlayParticles(refs->fallOnGround.get(), at, kFadeBurstLife);
    wm::Renderer* renderer = gameObject()->GetComponentInChildren<wm::SkinnedMeshRenderer>();
    // Falls back to a plain mesh on the object itself when no skinned one is found in it or below
    // it.
    if (!renderer) renderer = gameObject()->GetComponent<wm::MeshRenderer>();
    auto material = renderer ? renderer->material() : nullptr;
    // Without a material only the blinking is skipped; the sound and the burst have already been
    // started.
    if (!material) co_return;
    for (int swing = 0; swing < kFadeBlinks; ++swing) {
        for (float t = 0; t < kFadeBlink; t += wm::Time::deltaTime()) {
            // Even swings fall and odd ones rise: at t 0.025 swing 0 gives 0.75 and swing 1 gives
            // 0.25. Alpha follows the colour.
            const float v = swing % 2 == 0 ? 1 - t / kFadeBlink : t / kFadeBlink;
            material->SetColor("_Color", {v, v, v, v});
            co_await wm::NextFrame{};
        }
    }
    // The tenth swing rises towards full, so this last write is what leaves the opponent
    // invisible.
    material->SetColor("_Color", {0, 0, 0, 0});
}

}  // namespace ThrowGame
