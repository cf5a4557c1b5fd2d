/*
 * Runs an endless scale loop out of two tweens that start each other: StartBounce grows the box
 * and, when done, calls BounceComplete, which shrinks it and calls StartBounce again.
 */
#include "core/SurpriseBoxAnimation.h"

#include "engine/tween/Tweens.h"

WM_REGISTER_COMPONENT(SurpriseBoxAnimation)

void SurpriseBoxAnimation::visit(wm::FieldVisitor& v) {
    v.field("bounceHeight", bounceHeight);
    v.field("bounceDuration", bounceDuration);
}

void SurpriseBoxAnimation::Start() {
    // Taken before the first tween changes the scale, since each settling returns to it.
    restScale_ = transform()->localScale();
    StartBounce();
}

void SurpriseBoxAnimation::StartBounce() {
    wm::Ref<SurpriseBoxAnimation> self(this);
    // A scale of 1 and a height of 0.2 give a peak of 1.2.
    wm::Tweens::Scale(transform(), transform()->localScale() * (1 + bounceHeight), bounceDuration)
        ->SetEase(wm::Ease::InOutSine)
        ->OnComplete([self] {
            if (self) self->BounceComplete();
        });
}

void SurpriseBoxAnimation::BounceComplete() {
    // Back to the rest scale, so the box does not grow a little more every bounce.
    wm::Ref<SurpriseBoxAnimation> self(this);
    wm::Tweens::Scale(transform(), restScale_, bounceDuration)->SetEase(wm::Ease::InOutSine)->OnComplete([self] {
        if (self) self->StartBounce();
    });
}
