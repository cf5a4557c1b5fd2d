/*
 * Plays an idle animation until AnimateTheCash is called, then tweens each child icon to the
 * destination while shrinking it. Each landing runs Arrived, which pulses the parent of the
 * counter's text and plays the coin sound. The `once` flag limits hiding the icons to the first
 * landing.
 */
#include "minigames/throw/AnimateCash.h"

#include "engine/anim/Animator.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "minigames/throw/SoundManager.h"
#include "minigames/throw/UiManager.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(AnimateCash)

namespace {
constexpr float kIconScale = 0.3f;
constexpr float kPulse = 0.3f;
}  // namespace

void AnimateCash::BindMethods(wm::MethodTable& t) {
    t.Add("AnimateTheCash", &AnimateCash::AnimateTheCash);
    t.Add("TurnCashOff", &AnimateCash::TurnCashOff);
}

void AnimateCash::visit(wm::FieldVisitor& v) {
    v.field("duration", duration);
    v.field("flowerAnimationSpeed", flowerAnimationSpeed);
    v.field("destinationPoint", destinationPoint);
    v.field("once", once);
}

void AnimateCash::Start() {
    if (auto* animator = GetComponent<wm::Animator>()) {
        animator->speed = flowerAnimationSpeed;
        animator->SetEnabled(true);
    }
}

void AnimateCash::AnimateTheCash() {
    // The animator is stopped first, as it could otherwise keep writing to the transforms that the
    // tweens are about to move.
    if (auto* animator = GetComponent<wm::Animator>()) animator->SetEnabled(false);
    if (!destinationPoint) return;
    // The callbacks run after this method has returned, so they hold a reference they can test in
    // case the component is gone by then.
    const wm::Ref<AnimateCash> self(this);
    for (int i = 0; i < transform()->childCount(); ++i) {
        wm::Transform* icon = transform()->GetChild(i);
        wm::Tweens::Scale(icon, kIconScale, duration);
        wm::Tweens::Move(icon, destinationPoint->position(), duration)->OnComplete([self] {
            if (self) self->Arrived();
        });
    }
}

// Every arrival pulses the counter and rings; the first also puts the icons away.
void AnimateCash::Arrived() {
    auto* ui = UiManager::Instance();
    if (wm::Transform* counter = ui && ui->cashText ? ui->cashText->transform()->parent() : nullptr) {
        // The two scales run one after the other: a counter at 1 grows to 1.3 and returns to 1,
        // each leg taking `duration`.
        const float base = counter->localScale().x;
        auto pulse = wm::Tweens::MakeSequence();
        pulse->Append(wm::Tweens::Scale(counter, base + kPulse, duration));
        pulse->Append(wm::Tweens::Scale(counter, base, duration));
    }
    if (auto* sounds = SoundManager::Instance()) SoundManager::Play(sounds->coinCollect);
    // Icons share one duration, so the first landing can hide them all; later landings stop here.
    if (!once) return;
    TurnCashOff();
    once = false;
}

void AnimateCash::TurnCashOff() {
    for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(false);
}

}  // namespace ThrowGame
