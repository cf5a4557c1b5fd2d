/*
 * Gathers static helpers for copying poses, drawing random numbers, running a timed lerp and
 * pulsing a scale. Lerp keeps its coroutine id in a static slot, so callers share a single running
 * lerp, and LerpPoint does the stepping.
 */
#include "core/MyUtils.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace {
const bool registered [[maybe_unused]] = wm::StaticReset::Add("MyUtils", [] { MyUtils::Reset(); });
}

void MyUtils::ChangeObjectPositon(wm::GameObject& obj, const wm::Transform& target, bool isLocal,
                                  wm::GameObject* newParent) {
    auto* t = obj.transform();
    // Reparenting comes before the pose is copied, because a local position and rotation are
    // relative to the parent in force when they are set.
    if (newParent) t->SetParent(newParent->transform(), true);
    if (isLocal) {
        t->SetLocalPosition(target.localPosition());
        t->SetLocalEulerAngles(target.localEulerAngles());
    } else {
        t->SetPosition(target.position());
        t->SetEulerAngles(target.eulerAngles());
    }
    t->SetLocalScale(target.localScale());
}

int MyUtils::GenerateRandomId(int min, int max) { return wm::Random::Range(min, max); }

float MyUtils::GenerateRandomId(float min, float max) { return wm::Random::Range(min, max); }

void MyUtils::Lerp(float p1, float p2, float duration, wm::MonoBehaviour& obj, std::function<void(float)> callback) {
    if (routine) obj.StopCoroutine(routine);
    routine = obj.StartCoroutine(LerpPoint(p1, p2, duration, std::move(callback)));
}

wm::Coroutine MyUtils::LerpPoint(float p1, float p2, float BobDuration, std::function<void(float)> callback) {
    float t = 0;
    while (t < BobDuration) {
        const float before = t;
        t += wm::Time::deltaTime();
        // The callback gets the progress from before this step's time is added, so its first value
        // is p1. From 0 to 10 over 1 second in steps of 0.25 it receives 0, 2.5, 5 and 7.5. A
        // duration of zero makes no call.
        if (callback) callback(p1 + std::clamp(before / BobDuration, 0.0f, 1.0f) * (p2 - p1));
        co_await wm::WaitForFixedUpdate{};
    }
    co_await wm::NextFrame{};
}

void MyUtils::PlaySpringEffectAnim(wm::Transform& obj, glm::vec3 previousScale) {
    if (glm::dot(previousScale, previousScale) < 1e-10f) previousScale = obj.localScale();
    // Starting from the given scale keeps quick repeats from building on a half-finished pulse. A
    // scale of 2 heads for 2.3 and is set back to 2 on completion.
    obj.SetLocalScale(previousScale);
    wm::Ref<wm::Transform> target(&obj);
    wm::Tweens::Scale(&obj, previousScale * 1.15f, 0.1f)->SetEase(wm::Ease::OutElastic)->OnComplete([target, previousScale] {
        if (target) target->SetLocalScale(previousScale);
    });
}
