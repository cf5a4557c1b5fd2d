/*
 * Plays the helicopter ending when the player's trigger enters: TakeOff speeds up the fan,
 * switches on the engine sound, lifts the player's holder in two steps, then shows the helicopter
 * camera and starts the climb. It closes by completing the level. The box collider's enabled state
 * is the latch between OnTriggerEnter and TakeOff.
 */
#include "minigames/throw/DetectPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/ReferenceManager.h"
#include "minigames/throw/RotateCutterWheel.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(DetectPlayer)

namespace {
constexpr float kFirstLift = 2, kFirstLiftSeconds = 0.3f, kFirstWait = 2;
constexpr float kSecondLift = 1, kSecondLiftSeconds = 0.25f, kSecondWait = 0.15f;
constexpr float kClimb = 20, kClimbSeconds = 10;

void Lift(wm::Transform* t, float by, float seconds) {
    // The goal is fixed from the height at the time of the call, so a lift begun during another
    // would start from a half-way height.
    if (t) wm::Tweens::MoveAxis(t, wm::Axis::Y, t->position().y + by, seconds);
}
}  // namespace

void DetectPlayer::visit(wm::FieldVisitor& v) {
    v.field("helecopterEnding", helecopterEnding);
    v.field("helecopterFan", helecopterFan);
    v.field("heleCam", heleCam);
}

void DetectPlayer::OnTriggerEnter(wm::Collider* other) {
    if (!enabled() || !other || other->gameObject()->tag() != "playerTrigger") return;
    if (auto* box = GetComponent<wm::BoxCollider>(); box && !box->enabled()) return;
    StartCoroutine(TakeOff());
}

wm::Coroutine DetectPlayer::TakeOff() {
    // Off at once: the rig's other colliders must not start the climb a second time.
    if (auto* box = GetComponent<wm::BoxCollider>()) box->SetEnabled(false);
    wm::Transform* helicopter = helecopterFan ? helecopterFan->transform()->parent() : nullptr;
    if (helecopterFan) helecopterFan->rotationOffset *= 2;
    if (helicopter)
        if (auto* engine = helicopter->gameObject()->GetComponent<wm::AudioSource>()) engine->SetEnabled(true);
    auto* refs = ReferenceManager::Instance();
    wm::Ref<wm::Transform> holder(refs ? refs->fps_Holder.get() : nullptr);
    Lift(holder.get(), kFirstLift, kFirstLiftSeconds);
    co_await wm::WaitForSeconds{kFirstWait};
    // The first lift takes 0.3 seconds and the wait 2, so this one starts from the raised height:
    // a holder at y 1 goes to 3, then to 4.
    Lift(holder.get(), kSecondLift, kSecondLiftSeconds);
    co_await wm::WaitForSeconds{kSecondWait};
    if (heleCam) heleCam->SetActive(true);
    // The parent is looked up again, since the pointer taken before the waits may be stale.
    if (helecopterFan && helecopterFan->transform()->parent())
        Lift(helecopterFan->transform()->parent(), kClimb, kClimbSeconds);
    auto* manager = GameManager::Instance();
    // A level decided during the waits keeps its result; the climb has already begun either way.
    if (!manager || manager->levelCompleted || manager->gameFail) co_return;
    manager->levelCompleted = true;
    manager->LevelComplete(kWinDelay);
}

}  // namespace ThrowGame
