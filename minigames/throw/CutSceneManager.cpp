/*
 * Enabling the component hides the HUD, moves the rig and the aim pivot to their initial poses and
 * starts Loop, which replays the scene. Each run resets the actors, then a tween carries the
 * hammer to the villain's place; its completion switches the villain's animator off and pushes
 * forcePoint. Every reset uses the poses recorded in Awake, so those must be taken before the
 * first run. Disabling undoes the player's move from the pose saved in held_.
 */
#include "minigames/throw/CutSceneManager.h"

#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/MoveThePlayer.h"
#include "minigames/throw/ReferenceManager.h"
#include "minigames/throw/TouchCtrl.h"
#include "minigames/throw/UiManager.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(CutSceneManager)

namespace {
constexpr float kDustSeconds = 1;

wm::Animator* AnimatorOf(const wm::Ref<wm::GameObject>& actor) {
    return actor ? actor->GetComponent<wm::Animator>() : nullptr;
}

template <class T>
void HideParentOf(const wm::Ref<T>& part) {
    if (part && part->transform()->parent()) part->transform()->parent()->gameObject()->SetActive(false);
}

wm::Rigidbody* BodyOf(const wm::Ref<wm::GameObject>& point) {
    return point ? point->GetComponent<wm::Rigidbody>() : nullptr;
}
}  // namespace

void CutSceneManager::visit(wm::FieldVisitor& v) {
    v.field("villain", villain);
    v.field("girl", girl);
    v.field("hammer", hammer);
    v.field("forcePoint", forcePoint);
    v.field("duration", duration);
    v.field("force", force);
    v.field("weaponRotationSpeed", weaponRotationSpeed);
    v.field("weaponRotation", weaponRotation);
}

void CutSceneManager::Awake() {
    if (hammer) hammerInitalPos = hammer->transform()->position();
    if (villain) {
        villianInitialPosition = villain->transform()->position();
        villianInitialRotation = villain->transform()->rotation();
    }
}

void CutSceneManager::OnEnable() {
    HideHud();
    TakeThePlayerHome();
    SetShown(villain, true);
    SetShown(girl, true);
    runs = 0;
    loop_ = StartCoroutine(Loop());
}

void CutSceneManager::OnDisable() {
    // The loop and the tweens stop before the actors are put back. A flight still running would
    // move the hammer again, or finish and push the villain after the reset.
    StopCoroutine(loop_);
    if (moveHammerTween) moveHammerTween->Kill();
    if (rotationTween) rotationTween->Kill();
    wm::TweenManager::KillTarget(this);
    PutActorsBack();
    SetShown(hammer, false);
    SetShown(villain, false);
    SetShown(girl, false);
    GiveThePlayerBack();
}

// The menu stops game time, so the loop keeps real time.
wm::Coroutine CutSceneManager::Loop() {
    for (;;) {
        initiateCutScene();
        // With a duration of 1.2 a run starts about every 3.2 seconds: 1.2 of flight, then 2 for
        // the villain to fall and lie.
        co_await wm::WaitForSecondsRealtime{duration + kGap};
    }
}

void CutSceneManager::Update() {
    // Unscaled time, since the scaled step is zero while game time is stopped and the hammer would
    // not spin.
    if (weaponRotation && hammer)
        hammer->transform()->Rotate(glm::vec3(weaponRotationSpeed * wm::Time::unscaledDeltaTime(), 0, 0), false);
}

void CutSceneManager::initiateCutScene() {
    ++runs;
    // A flight still under way is killed first, or it would drag the hammer away from the start
    // position restored next.
    if (moveHammerTween) moveHammerTween->Kill();
    PutActorsBack();
    // The previous hit left this animator off, so it is switched on again before it is rebound for
    // the new run.
    if (auto* animator = AnimatorOf(villain)) animator->SetEnabled(true);
    SetShown(hammer, true);
    if (auto* animator = AnimatorOf(villain)) animator->Rebind();
    if (auto* animator = AnimatorOf(girl)) animator->Rebind();
    weaponRotation = true;
    if (!hammer) return;
    // The hammer keeps its own height: from y 1.5 towards a villain at (4, 0, 7) it flies to (4,
    // 1.5, 7).
    const glm::vec3 to(villianInitialPosition.x, hammer->transform()->position().y, villianInitialPosition.z);
    wm::Ref<CutSceneManager> self(this);
    moveHammerTween = wm::Tweens::Move(hammer->transform(), to, duration)
                          ->SetUpdate(true)
                          ->SetTarget(this)
                          ->OnComplete([self] {
                              if (!self) return;
                              self->weaponRotation = false;
                              auto* refs = ReferenceManager::Instance();
                              if (auto* manager = GameManager::Instance(); manager && refs && refs->fallOnGround)
                                  manager->PlayParticles(refs->fallOnGround.get(),
                                                         self->hammer->transform()->position(), kDustSeconds);
                              self->ApplyForceOnEnemy();
                              SetShown(self->hammer, false);
                          });
}

void CutSceneManager::ApplyForceOnEnemy() {
    // An animator left on would go on posing the body against the push.
    if (auto* animator = AnimatorOf(villain)) animator->SetEnabled(false);
    if (auto* body = BodyOf(forcePoint)) {
        // The two impulses add up: a force of 2 pushes by (2, 2, 0), sideways and up at once.
        body->AddForce({force, 0, 0}, wm::ForceMode::Impulse);
        body->AddForce({0, force, 0}, wm::ForceMode::Impulse);
    }
}

void CutSceneManager::HideHud() {
    auto* ui = UiManager::Instance();
    if (!ui) return;
    HideParentOf(ui->playerFiller);
    SetShown(ui->aimIdleImg, false);
    SetShown(ui->restartBtn, false);
    HideParentOf(ui->opponentsCountText);
    HideParentOf(ui->cashText);
}

// The intro is seen from the start of the path; play goes on from where the player was.
void CutSceneManager::TakeThePlayerHome() {
    auto* walker = MoveThePlayer::OfRig();
    auto* aim = TouchCtrl::OnAimPivot();
    // Both parts are needed. If either is missing nothing is moved, and GiveThePlayerBack later
    // leaves the player alone.
    held_.taken = walker && aim;
    if (!held_.taken) return;
    // Filled in the order Held declares its fields, so reordering those would mix up the poses.
    // The move flag is saved here, before the next statement clears it.
    held_ = {walker->transform()->position(), aim->transform()->position(), walker->transform()->rotation(),
             aim->transform()->rotation(), walker->move, true};
    walker->move = false;
    walker->transform()->SetPosition(walker->initialPosition);
    walker->transform()->SetRotation(walker->initialRotation);
    aim->transform()->SetPosition(aim->initialPosition);
    aim->transform()->SetRotation(aim->initialRotation);
}

void CutSceneManager::GiveThePlayerBack() {
    auto* walker = MoveThePlayer::OfRig();
    auto* aim = TouchCtrl::OnAimPivot();
    // Without this test a pose that was never saved would put the rig at the origin. Clearing the
    // flag at the end lets each saved pose be returned only once.
    if (!held_.taken || !walker || !aim) return;
    walker->transform()->SetPosition(held_.rigPosition);
    walker->transform()->SetRotation(held_.rigRotation);
    aim->transform()->SetPosition(held_.aimPosition);
    aim->transform()->SetRotation(held_.aimRotation);
    walker->move = held_.walking;
    held_.taken = false;
}

void CutSceneManager::PutActorsBack() {
    if (hammer) hammer->transform()->SetPosition(hammerInitalPos);
    if (villain) {
        villain->transform()->SetPosition(villianInitialPosition);
        villain->transform()->SetRotation(villianInitialRotation);
    }
    // The knock lands only once time runs again: the villain must not carry it into play.
    if (auto* body = BodyOf(forcePoint)) {
        body->SetVelocity(glm::vec3(0));
        body->SetAngularVelocity(glm::vec3(0));
    }
}

}  // namespace ThrowGame
