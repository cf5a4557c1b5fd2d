/*
 * Drives the reward box with tweens that are started by name through BindMethods. Start hides the
 * rewards and records the resting scale, so it has to run before StartScaleLoop or OpenBox, which
 * both work from that scale. OpenBox sends the lid up, returns the box to its resting size and
 * goes on to ShowCards when that is done. ShakeObject is separate and turns only the lid.
 */
#include "frontend/ScaleUpDownAnimation.h"

#include <cmath>

#include "core/SetShown.h"
#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "frontend/BoxAnimatorManager.h"

WM_REGISTER_COMPONENT(ScaleUpDownAnimation)

void ScaleUpDownAnimation::BindMethods(wm::MethodTable& t) {
    t.Add("StartScaleLoop", &ScaleUpDownAnimation::StartScaleLoop);
    t.Add("StopAnimation", &ScaleUpDownAnimation::StopAnimation);
    t.Add("OpenBox", &ScaleUpDownAnimation::OpenBox);
    t.Add("ShowCards", &ScaleUpDownAnimation::ShowCards);
    t.Add("ShakeObject", &ScaleUpDownAnimation::ShakeObject);
}

void ScaleUpDownAnimation::visit(wm::FieldVisitor& v) {
    v.field("scaleFactor", scaleFactor);
    v.field("duration", duration);
    v.field("delay", delay);
    v.field("animationDuration", animationDuration);
    v.field("shakeDuration", shakeDuration);
    v.field("shakeIntensity", shakeIntensity);
    v.field("loopCount", loopCount);
    v.field("lastTarget", lastTarget);
    v.field("textYouGot", textYouGot);
    v.field("bOX", bOX);
    v.field("originalRotation", originalRotation);
    v.field("boxAnimatorManager", boxAnimatorManager);
    v.field("ObjectToShake", ObjectToShake);
    v.field("textCoinsGet", textCoinsGet);
    v.field("AllRewards", AllRewards);
    v.field("onetime", onetime);
    v.field("shakeDuration1", shakeDuration1);
    v.field("shakeIntensity1", shakeIntensity1);
    v.field("shakeFrequency", shakeFrequency);
}

void ScaleUpDownAnimation::Start() {
    for (const auto& reward : AllRewards) SetShown(reward, false);
    originalScale = transform()->localScale();
    originalPosition = transform()->localPosition();
}

void ScaleUpDownAnimation::StartScaleLoop() {
    // The target comes from the recorded scale, not the current one, so a second call does not
    // compound: a scale of 1 with factor 1.2 always aims at 1.2.
    wm::Tweens::Scale(transform(), originalScale * scaleFactor, duration)
        ->SetEase(wm::Ease::InBounce)
        ->SetLoops(-1, wm::LoopType::Yoyo);
}

void ScaleUpDownAnimation::StopAnimation() {
    // Stopping is left to the box animator manager; with none set, the call does nothing.
    if (boxAnimatorManager) boxAnimatorManager->StopTweens();
}

void ScaleUpDownAnimation::OpenBox() {
    if (ObjectToShake)
        wm::Tweens::MoveAxis(ObjectToShake->transform(), wm::Axis::Y, 1425, 0.4f, true)
            ->SetEase(wm::Ease::OutBack)
            ->SetDelay(0.01f)
            ->OnComplete([lid = ObjectToShake] { SetShown(lid, false); });
    // This takes 0.2 s while the lid needs 0.4 s plus its delay, so ShowCards runs with the lid
    // still in flight. The callback holds a Ref and tests it, since the component may be gone by
    // then.
    wm::Tweens::Scale(transform(), originalScale, 0.2f)
        ->SetEase(wm::Ease::OutElastic)
        ->OnComplete([self = wm::Ref<ScaleUpDownAnimation>(this)] {
            if (self) self->ShowCards();
        });
}

void ScaleUpDownAnimation::ShowCards() {
    count = 0;
    if (textCoinsGet) wm::Tweens::MoveAxis(textCoinsGet->transform(), wm::Axis::Y, 600, 0.4f, true)->SetDelay(1);
}

void ScaleUpDownAnimation::ShakeObject() {
    // shakeFrequency is both the number of steps and a divisor below, so zero must not get past
    // here.
    if (!ObjectToShake || shakeFrequency <= 0) return;
    wm::Transform* lid = ObjectToShake->transform();
    // Brings the angle into 0 to 360 even when it is negative: -30 stays -30, becomes 330 after
    // the addition and remains 330.
    const float base = std::fmod(std::fmod(originalRotation.z, 360.0f) + 360.0f, 360.0f);
    // Drawn once for the whole shake, then added to a fresh draw per step: with an intensity of 10
    // a step can lie up to 20 degrees from `base`.
    const float offset = wm::Random::Range(-shakeIntensity1, shakeIntensity1);
    const glm::vec3 pose = lid->localEulerAngles();
    auto shake = wm::Tweens::MakeSequence();
    for (int i = 0; i < shakeFrequency; ++i) {
        const float angle = base + offset + wm::Random::Range(-shakeIntensity1, shakeIntensity1);
        // The steps share shakeDuration1 equally: 1 s over 10 steps is 0.1 s each.
        shake->Append(wm::Tweens::LocalRotate(lid, {pose.x, angle, pose.z}, shakeDuration1 / shakeFrequency)
                          ->SetEase(wm::Ease::InOutSine));
    }
    shake->SetLoops(-1, wm::LoopType::Yoyo);
}
