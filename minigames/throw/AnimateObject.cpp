/*
 * Starts its grow and rise tweens whenever the object is enabled, then hides it by a delayed call
 * to TurnOff. With the default duration, that comes about 2 s after showing: 1 s of movement and 1
 * s of waiting.
 */
#include "minigames/throw/AnimateObject.h"

#include "engine/tween/Tweens.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(AnimateObject)

namespace {
constexpr float kGrown = 1.5f;
constexpr float kRise = 400;
constexpr float kHideAfter = 1;
}  // namespace

void AnimateObject::BindMethods(wm::MethodTable& t) { t.Add("TurnOff", &AnimateObject::TurnOff); }

void AnimateObject::visit(wm::FieldVisitor& v) { v.field("duration", duration); }

// Awake runs before the first OnEnable, so the resting place is recorded before the rise changes
// it.
void AnimateObject::Awake() { initialPosition = transform()->localPosition(); }

void AnimateObject::OnEnable() {
    wm::Tweens::Scale(transform(), kGrown, duration)->SetEase(wm::Ease::InOutQuad);
    const wm::Ref<AnimateObject> self(this);
    wm::Tweens::LocalMove(transform(), transform()->localPosition() + glm::vec3(0, kRise, 0), duration)->OnComplete([self] {
        if (self) self->Invoke("TurnOff", kHideAfter);
    });
}

void AnimateObject::TurnOff() {
    gameObject()->SetActive(false);
    // Without this, the next showing would start its rise from the raised position.
    transform()->SetLocalPosition(initialPosition);
}

}  // namespace ThrowGame
