#pragma once
// Shared helpers of the chapters: pose copies, random ids, a float lerp delivered to a
// callback and a spring pulse of UI counters.

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"

class MyUtils {
public:
    static void ChangeObjectPositon(wm::GameObject& obj, const wm::Transform& target, bool isLocal = true,
                                    wm::GameObject* newParent = nullptr);
    // Uniform in [min, max): max is never drawn.
    static int GenerateRandomId(int min, int max);
    // Uniform in [min, max], both ends included.
    static float GenerateRandomId(float min, float max);
    // Stops the lerp started last and starts a new one on `obj`.
    static void Lerp(float p1, float p2, float duration, wm::MonoBehaviour& obj, std::function<void(float)> callback);
    static wm::Coroutine LerpPoint(float p1, float p2, float BobDuration, std::function<void(float)> callback);
    // A short elastic pulse to 1.15 times `previousScale` (the current scale when zero).
    static void PlaySpringEffectAnim(wm::Transform& obj, glm::vec3 previousScale);

    static inline wm::CoroutineId routine = 0;
    static void Reset() { routine = 0; }
};
