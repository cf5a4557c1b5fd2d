/*
 * Pulses the object's scale between its starting value and a multiple of it. Pulse records the
 * starting scale, then awaits one CalculateValues run upward and one downward per cycle. When not
 * repeatable, it stops after recording and the scale is left as it was.
 */
#include "core/ObjectScaleAnimator.h"

#include <algorithm>

#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(ObjectScaleAnimator)

void ObjectScaleAnimator::visit(wm::FieldVisitor& v) {
    v.field("speed", speed);
    v.field("duration", duration);
    v.field("repeatable", repeatable);
    v.field("scaleMultiplyer", scaleMultiplyer);
}

void ObjectScaleAnimator::Start() { StartCoroutine(Pulse()); }

wm::Coroutine ObjectScaleAnimator::Pulse() {
    tempScale = transform()->localScale();
    minScale = tempScale;
    if (!repeatable) co_return;
    for (;;) {
        // The peak is worked out anew each cycle, so a changed multiplier takes effect with the
        // next pulse.
        maxScale = tempScale * scaleMultiplyer;
        auto up = CalculateValues(minScale, maxScale, duration);
        co_await up;
        auto down = CalculateValues(maxScale, minScale, duration);
        co_await down;
    }
}

wm::Coroutine ObjectScaleAnimator::CalculateValues(glm::vec3 startPosition, glm::vec3 endPosition, float time) {
    // A half of no time lands on its end at once.
    float i = time > 0 ? 0 : 1;
    // With the default duration 2 and speed 2 the rate is 1, so each half lasts one second.
    const float rate = time > 0 ? (1 / time) * speed : 0;
    if (i >= 1) transform()->SetLocalScale(endPosition);
    // The clamp makes the last step land exactly on the end: steps of 0.4 give 0.4, 0.8 and 1.2,
    // and the last is used as 1.
    while (i >= 0 && i < 1) {
        i += wm::Time::deltaTime() * rate;
        transform()->SetLocalScale(startPosition + (endPosition - startPosition) * std::clamp(i, 0.0f, 1.0f));
        co_await wm::NextFrame{};
    }
}
