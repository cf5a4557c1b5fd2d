/*
 * Slides the object while move is set and counts the glass panes its trigger meets. Each pane
 * bursts and, before the fifth, shows one more score mark. The fifth calls Finish, which stops the
 * slide, hands the chair and the boss over to physics and reports the win.
 */
#include "minigames/throw/MoveObject.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "minigames/throw/BossHere.h"
#include "minigames/throw/ExplodeObject.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/SoundManager.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(MoveObject)

namespace {
constexpr float kPushAlong = 300, kPushUp = 550, kWinDelay = 2.2f;

void EnableBurst(wm::GameObject* object) {
    if (auto* burst = object ? object->GetComponent<ExplodeObject>() : nullptr) burst->SetEnabled(true);
}
}  // namespace

void MoveObject::visit(wm::FieldVisitor& v) {
    v.field("moveSpeed", moveSpeed);
    v.field("finishLine", finishLine);
    v.field("chair", chair);
    v.field("kinemeticPoint", kinemeticPoint);
    v.field("score", score);
    v.field("move", move);
}

void MoveObject::Update() {
    if (move) transform()->Translate(glm::vec3(moveSpeed * wm::Time::deltaTime(), 0, 0), true);
}

void MoveObject::OnTriggerEnter(wm::Collider* other) {
    // Finish disables this component, and the enabled check keeps panes touched afterwards from
    // counting or winning again.
    if (!enabled() || !other || other->gameObject()->layer() != kGlassLayer) return;
    ++score;
    // The burst component is looked up on the parent of the struck collider, not on the collider's
    // own object.
    if (auto* pane = other->transform()->parent()) EnableBurst(pane->gameObject());
    if (auto* sounds = SoundManager::Instance()) SoundManager::Play(sounds->glassBreak);
    if (score >= kPanesToWin) {
        other->SetEnabled(false);
        Finish();
        return;
    }
    if (!finishLine) return;
    // Shows the first mark still hidden, then leaves: if all began hidden, the third pane shows
    // the third mark.
    for (int i = 0; i < finishLine->transform()->childCount(); ++i)
        if (auto* mark = finishLine->transform()->GetChild(i)->gameObject(); !mark->activeSelf()) {
            mark->SetActive(true);
            return;
        }
}

void MoveObject::Finish() {
    move = false;
    EnableBurst(chair.get());
    if (kinemeticPoint)
        if (auto* body = kinemeticPoint->GetComponent<wm::Rigidbody>()) body->isKinematic = false;
    if (auto* boss = gameObject()->GetComponentInChildren<BossHere>()) {
        // The animator goes off before the body is freed, or it could keep posing the boss against
        // the physics.
        if (auto* animator = boss->GetComponent<wm::Animator>()) animator->SetEnabled(false);
        if (boss->forcePoint)
            if (auto* body = boss->forcePoint->GetComponent<wm::Rigidbody>()) {
                // Must come before the impulses, since a kinematic body ignores forces; together
                // they push by (300, 550, 0).
                body->isKinematic = false;
                body->AddForce({kPushAlong, 0, 0}, wm::ForceMode::Impulse);
                body->AddForce({0, kPushUp, 0}, wm::ForceMode::Impulse);
            }
    }
    SetEnabled(false);
    auto* manager = GameManager::Instance();
    if (!manager) return;
    // OpponentController::Strike reads this flag, so no more blows land while the win delay runs.
    manager->levelCompleted = true;
    manager->LevelComplete(kWinDelay);
}

}  // namespace ThrowGame
