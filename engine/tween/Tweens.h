#pragma once
// Where tweens are made: the generic tween of a value through a getter and a setter (the
// form that UI, audio and material shortcuts wrap), virtual counters, the moves of a
// Transform, and sequences. Each tween starts at once and runs in the frame's Tweens phase.

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace wm {

class Transform;

// How a rotation tween turns: the shortest way, or through the Euler angles as given
// (so 0 to 720 degrees turns twice).
enum class RotateMode { Shortest, Literal };
enum class Axis { X, Y, Z };

// Straight-line blends that keep going past 0 and 1, for overshooting eases.
inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline int TweenLerp(int a, int b, float t) {
    return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
}
template <glm::length_t N>
glm::vec<N, float> TweenLerp(const glm::vec<N, float>& a, const glm::vec<N, float>& b, float t) {
    return a + (b - a) * t;
}
inline Color TweenLerp(const Color& a, const Color& b, float t) {
    return {TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t), TweenLerp(a.a, b.a, t)};
}
inline glm::quat TweenLerp(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }

class Tweens {
public:
    // The value read by `get` when the delay is over, tweened to `end` and handed to `set`.
    // Once `target` is destroyed the tween stops without calling either again.
    template <class T>
    static TweenHandle To(const Object* target, std::function<T()> get, std::function<void(T)> set, T end,
                          float duration);

    // Virtual counters: a value from `from` to `to` delivered to `onValue` (ints rounded).
    static TweenHandle Float(float from, float to, float duration, std::function<void(float)> onValue);
    static TweenHandle Int(int from, int to, float duration, std::function<void(int)> onValue);

    // Transform moves; the transform is the target.
    static TweenHandle Move(Transform* t, const glm::vec3& end, float duration);
    static TweenHandle LocalMove(Transform* t, const glm::vec3& end, float duration);
    static TweenHandle MoveAxis(Transform* t, Axis axis, float end, float duration, bool local = false);
    static TweenHandle Rotate(Transform* t, const glm::vec3& eulerDegrees, float duration,
                              RotateMode mode = RotateMode::Shortest);
    static TweenHandle LocalRotate(Transform* t, const glm::vec3& eulerDegrees, float duration,
                                   RotateMode mode = RotateMode::Shortest);
    static TweenHandle RotateQuaternion(Transform* t, const glm::quat& end, float duration);
    static TweenHandle LocalRotateQuaternion(Transform* t, const glm::quat& end, float duration);
    static TweenHandle Scale(Transform* t, const glm::vec3& end, float duration);
    static TweenHandle Scale(Transform* t, float end, float duration);
    // Turns to face a world point, the shortest way.
    static TweenHandle LookAt(Transform* t, const glm::vec3& point, float duration);

    // Punches swing from the start value towards start + punch and back, `vibrato` swings
    // in all, dying away to end exactly at the start value; `elasticity` (0..1) is how far
    // the swings back go past the start. Linear by default.
    static TweenHandle PunchPosition(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10,
                                     float elasticity = 1);
    static TweenHandle PunchRotation(Transform* t, const glm::vec3& punchDegrees, float duration, int vibrato = 10,
                                     float elasticity = 1);
    static TweenHandle PunchScale(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10,
                                  float elasticity = 1);
    // Shakes jump between random local offsets within `strength`, `vibrato` a second,
    // shrinking to end at the start value. The game's random generator draws them.
    static TweenHandle ShakePosition(Transform* t, float duration, const glm::vec3& strength, int vibrato = 10);
    static TweenHandle ShakeRotation(Transform* t, float duration, const glm::vec3& strengthDegrees, int vibrato = 10);
    // Moves to `end` in `jumps` hops of height `power`. Linear by default.
    static TweenHandle Jump(Transform* t, const glm::vec3& end, float power, int jumps, float duration,
                            bool local = false);
    // Moves through `points` in order at an even speed, from where it is.
    static TweenHandle Path(Transform* t, std::vector<glm::vec3> points, float duration, bool local = false);

    static std::shared_ptr<Sequence> MakeSequence();
};

template <class T>
TweenHandle Tweens::To(const Object* target, std::function<T()> get, std::function<void(T)> set, T end,
                       float duration) {
    auto start = std::make_shared<T>();
    auto tween = std::make_shared<Tweener>(
        duration, [get = std::move(get), start] { *start = get(); },
        [set = std::move(set), start, end](float p) { set(TweenLerp(*start, end, p)); });
    tween->SetTarget(target);
    return TweenManager::Add(tween);
}

}  // namespace wm
