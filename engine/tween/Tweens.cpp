/*
 * Builds each ready-made tween from two functions: a begin that reads the starting value and an
 * apply that writes the value for an eased progress. The two share the start through a shared_ptr
 * that both capture, because it is not known until begin runs. The helpers at the top cover the
 * common shapes (property moves, turns, punches, shakes), and the public functions mostly pick a
 * property, a space or a mode and pass it on. All except the sequence go through Start, which ties
 * the tween to its target and hands it to the TweenManager. Tweens that move a transform have it
 * as their target; the counters have none.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <numbers>

#include "engine/core/PoseMemo.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace wm {

namespace {

using Vec3 = glm::vec3;

// The target is set before the manager gets the tween. The functions made below capture a bare
// Transform pointer, so the target is what stops them from being called once the transform is
// destroyed. The counters pass null.
TweenHandle Start(const Object* target, float duration, Tweener::BeginFn begin, Tweener::ApplyFn apply) {
    auto tween = std::make_shared<Tweener>(duration, std::move(begin), std::move(apply));
    tween->SetTarget(target);
    return TweenManager::Add(tween);
}

// A Vec3 property of a transform: how to read it and write it. Every tween captures its own
// copy, so a setter may keep what it worked out from one step to the next.
struct Vec3Property {
    std::function<Vec3(Transform*)> get;
    std::function<void(Transform*, const Vec3&)> set;
};

// Sets a world position as Transform::SetPosition does, through the parent's inverse pose. A
// tween sets it every frame while the parent mostly stands still, so the inverse is kept while
// the parent and its chain stamp (and so its world pose) stand.
class WorldPositionSetter {
public:
    void operator()(Transform* t, const Vec3& position) {
        Transform* parent = t->parent();
        // Without a parent, world and local space are the same.
        if (!parent) return t->SetLocalPosition(position);
        const glm::mat4& inverse = inverse_.Get(*parent, [](const Transform& p) { return p.worldToLocalMatrix(); });
        // The fourth component of 1 makes the matrix apply its translation too: under an unturned,
        // unscaled parent at (10, 0, 0), the world point (12, 0, 0) becomes the local (2, 0, 0).
        t->SetLocalPosition(Vec3(inverse * glm::vec4(position, 1)));
    }

private:
    PoseMemo<glm::mat4> inverse_;  // the parent's world-to-local
};

// Tweens capture this by value and write through their copies, so the memo inside this shared
// setter is never filled and two tweens with different parents do not push each other's inverse
// out.
const Vec3Property kWorldPosition{[](Transform* t) { return t->position(); }, WorldPositionSetter{}};
const Vec3Property kLocalPosition{[](Transform* t) { return t->localPosition(); },
                                  [](Transform* t, const Vec3& v) { t->SetLocalPosition(v); }};
const Vec3Property kLocalScale{[](Transform* t) { return t->localScale(); },
                               [](Transform* t, const Vec3& v) { t->SetLocalScale(v); }};

// The start is read in begin, not here, so a delayed tween leaves from wherever the property
// stands by then. Progress is not clamped: from 2 to 10, a progress of 1.1 gives 10.8, which is
// how overshooting eases show.
TweenHandle MoveProperty(Transform* t, const Vec3Property& prop, const Vec3& end, float duration) {
    auto start = std::make_shared<Vec3>();
    return Start(t, duration, [t, start, prop] { *start = prop.get(t); },
                 [t, start, prop, end](float p) { prop.set(t, TweenLerp(*start, end, p)); });
}

// The start is read in the same space that apply writes, so `local` has to mean the same in both
// functions and `end` must be given in that space. slerp expects unit quaternions and takes the
// shorter of the two arcs.
TweenHandle RotateTo(Transform* t, const glm::quat& end, float duration, bool local) {
    auto start = std::make_shared<glm::quat>();
    return Start(t, duration, [t, start, local] { *start = local ? t->localRotation() : t->rotation(); },
                 [t, start, end, local](float p) {
                     const glm::quat q = glm::slerp(*start, end, p);
                     local ? t->SetLocalRotation(q) : t->SetRotation(q);
                 });
}

// A quaternion cannot hold whole turns: 720 degrees is the same orientation as 0, so the shortest
// way would not move at all. Literal therefore blends the three angles as numbers, and 0 to 720
// passes 360 at half progress.
TweenHandle RotateEuler(Transform* t, const Vec3& euler, float duration, RotateMode mode, bool local) {
    if (mode == RotateMode::Shortest) return RotateTo(t, EulerToQuat(euler), duration, local);
    auto start = std::make_shared<Vec3>();
    return Start(t, duration, [t, start, local] { *start = local ? t->localEulerAngles() : t->eulerAngles(); },
                 [t, start, euler, local](float p) {
                     const Vec3 e = TweenLerp(*start, euler, p);
                     local ? t->SetLocalEulerAngles(e) : t->SetEulerAngles(e);
                 });
}

// The punch's share of its strength at progress t: decaying swings, ending at 0.
float PunchShape(float t, int vibrato, float elasticity) {
    // The sine makes `vibrato` half waves over the whole progress, alternately forward and back;
    // only the backward ones are scaled by elasticity. With vibrato 2 and elasticity 0.5, t = 0.25
    // gives 0.75 * 1 = 0.75, and t = 0.75 gives 0.25 * -1 * 0.5 = -0.125.
    const float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(std::max(1, vibrato)) * t);
    const float decay = 1 - t;
    return decay * (swing >= 0 ? swing : swing * std::clamp(elasticity, 0.0f, 1.0f));
}

TweenHandle Punch(Transform* t, const Vec3Property& prop, const Vec3& punch, float duration, int vibrato,
                  float elasticity) {
    auto start = std::make_shared<Vec3>();
    auto tween = Start(t, duration, [t, start, prop] { *start = prop.get(t); },
                       [t, start, prop, punch, vibrato, elasticity](float p) {
                           // The offset is added to the stored start, not to the current value, so
                           // steps do not pile up and the shape's 0 at progress 1 lands back on
                           // the start.
                           prop.set(t, *start + punch * PunchShape(p, vibrato, elasticity));
                       });
    // The shape has its own timing, and another ease on top would bunch its swings together.
    return tween->SetEase(Ease::Linear);
}

// Random offsets within `strength`, shrinking to 0; the first and last are 0.
std::vector<Vec3> ShakePoints(float duration, const Vec3& strength, int vibrato) {
    // The number of stretches between points, at least 1, so the result has count + 1 points and
    // AlongPoints has two to work with. A duration of 0.5 with vibrato 10 gives 5 stretches and 6
    // points.
    const int count = std::max(1, static_cast<int>(std::lround(duration * static_cast<float>(std::max(1, vibrato)))));
    std::vector<Vec3> points{Vec3(0)};
    for (int i = 1; i < count; ++i) {
        // With 5 stretches the inner points fade by 0.8, 0.6, 0.4 and 0.2.
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(count);
        points.push_back(strength * fade * Vec3(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f),
                                                 Random::Range(-1.0f, 1.0f)));
    }
    points.push_back(Vec3(0));
    return points;
}

// Reads the points as a line with evenly spaced corners; it needs at least two of them. With 6
// points, progress 0.5 is 2.5 stretches along, halfway between points 2 and 3.
Vec3 AlongPoints(const std::vector<Vec3>& points, float p) {
    const float at = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    // At progress 1 the whole part is the last point's index, which has no successor; keeping to
    // the last stretch gives the fraction 1 there, and so the last point itself.
    const size_t i = std::min(points.size() - 2, static_cast<size_t>(at));
    return TweenLerp(points[i], points[i + 1], at - static_cast<float>(i));
}

TweenHandle Shake(Transform* t, float duration, const Vec3& strength, int vibrato, bool rotation) {
    struct State {
        Vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        std::vector<Vec3> points;
    };
    auto s = std::make_shared<State>();
    auto tween = Start(
        t, duration,
        [t, s, duration, strength, vibrato] {
            // The random offsets are drawn when the tween begins, not when it is made, so a
            // delayed shake takes its numbers from the generator only then. Both parts of the pose
            // are stored, though apply writes just one of them.
            s->position = t->localPosition();
            s->rotation = t->localRotation();
            s->points = ShakePoints(duration, strength, vibrato);
        },
        [t, s, rotation](float p) {
            const Vec3 offset = AlongPoints(s->points, p);
            // Multiplying on the right applies the offset in the object's own turned frame, and
            // the zero offset at the end leaves the stored rotation.
            if (rotation)
                t->SetLocalRotation(s->rotation * EulerToQuat(offset));
            else
                t->SetLocalPosition(s->position + offset);
        });
    return tween->SetEase(Ease::Linear);
}

}  // namespace

// Begin is empty because the start is already given. With no target, no object's destruction ends
// the tween, so whatever `onValue` captures has to stay valid while it runs.
TweenHandle Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    return Start(nullptr, duration, nullptr, [from, to, onValue = std::move(onValue)](float p) {
        if (onValue) onValue(TweenLerp(from, to, p));
    });
}

// Picks the integer blend, which rounds: from 0 to 10, progress 0.26 gives 3. The same number can
// be delivered several times in a row.
TweenHandle Tweens::Int(int from, int to, float duration, std::function<void(int)> onValue) {
    return Start(nullptr, duration, nullptr, [from, to, onValue = std::move(onValue)](float p) {
        if (onValue) onValue(TweenLerp(from, to, p));
    });
}

TweenHandle Tweens::Move(Transform* t, const Vec3& end, float duration) {
    return MoveProperty(t, kWorldPosition, end, duration);
}

TweenHandle Tweens::LocalMove(Transform* t, const Vec3& end, float duration) {
    return MoveProperty(t, kLocalPosition, end, duration);
}

TweenHandle Tweens::MoveAxis(Transform* t, Axis axis, float end, float duration, bool local) {
    const Vec3Property& prop = local ? kLocalPosition : kWorldPosition;
    // Relies on Axis being declared in the order X, Y, Z, which matches the component indices 0 to
    // 2.
    const int i = static_cast<int>(axis);
    auto start = std::make_shared<float>();
    // Only its own axis is written, so moves along other axes can run alongside.
    return Start(t, duration, [t, start, prop, i] { *start = prop.get(t)[i]; },
                 [t, start, prop, i, end](float p) {
                     // Read afresh at each step, so what others wrote to the other two components
                     // is passed through; only the start of this axis is remembered.
                     Vec3 v = prop.get(t);
                     v[i] = TweenLerp(*start, end, p);
                     prop.set(t, v);
                 });
}

TweenHandle Tweens::Rotate(Transform* t, const Vec3& euler, float duration, RotateMode mode) {
    return RotateEuler(t, euler, duration, mode, false);
}

TweenHandle Tweens::LocalRotate(Transform* t, const Vec3& euler, float duration, RotateMode mode) {
    return RotateEuler(t, euler, duration, mode, true);
}

// The end is normalized because slerp's blend assumes unit quaternions.
TweenHandle Tweens::RotateQuaternion(Transform* t, const glm::quat& end, float duration) {
    return RotateTo(t, glm::normalize(end), duration, false);
}

TweenHandle Tweens::LocalRotateQuaternion(Transform* t, const glm::quat& end, float duration) {
    return RotateTo(t, glm::normalize(end), duration, true);
}

TweenHandle Tweens::Scale(Transform* t, const Vec3& end, float duration) {
    return MoveProperty(t, kLocalScale, end, duration);
}

TweenHandle Tweens::Scale(Transform* t, float end, float duration) { return Scale(t, Vec3(end), duration); }

// The facing is worked out once, when the tween begins, from where the transform stands then;
// moving it during the turn does not change the final rotation.
TweenHandle Tweens::LookAt(Transform* t, const Vec3& point, float duration) {
    auto turn = std::make_shared<std::pair<glm::quat, glm::quat>>();
    return Start(t, duration,
                 [t, turn, point] {
                     turn->first = t->rotation();
                     t->LookAt(point);  // the transform's own rule for facing a point
                     turn->second = t->rotation();
                     // The turn above was made only to read its result, so the old rotation is put
                     // back and the blend starts from there.
                     t->SetRotation(turn->first);
                 },
                 [t, turn](float p) { t->SetRotation(glm::slerp(turn->first, turn->second, p)); });
}

TweenHandle Tweens::PunchPosition(Transform* t, const Vec3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, kLocalPosition, punch, duration, vibrato, elasticity);
}

// Rotations combine by multiplying, not adding, so this does not go through Punch. A punch of 30
// degrees at a shape of 0.75 becomes a turn of 22.5 degrees in the object's own frame.
TweenHandle Tweens::PunchRotation(Transform* t, const Vec3& punch, float duration, int vibrato, float elasticity) {
    auto start = std::make_shared<glm::quat>();
    auto tween = Start(t, duration, [t, start] { *start = t->localRotation(); },
                       [t, start, punch, vibrato, elasticity](float p) {
                           t->SetLocalRotation(*start * EulerToQuat(punch * PunchShape(p, vibrato, elasticity)));
                       });
    return tween->SetEase(Ease::Linear);
}

TweenHandle Tweens::PunchScale(Transform* t, const Vec3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, kLocalScale, punch, duration, vibrato, elasticity);
}

TweenHandle Tweens::ShakePosition(Transform* t, float duration, const Vec3& strength, int vibrato) {
    return Shake(t, duration, strength, vibrato, false);
}

TweenHandle Tweens::ShakeRotation(Transform* t, float duration, const Vec3& strength, int vibrato) {
    return Shake(t, duration, strength, vibrato, true);
}

TweenHandle Tweens::Jump(Transform* t, const Vec3& end, float power, int jumps, float duration, bool local) {
    const Vec3Property& prop = local ? kLocalPosition : kWorldPosition;
    auto start = std::make_shared<Vec3>();
    const float hops = static_cast<float>(std::max(1, jumps));
    auto tween = Start(t, duration, [t, start, prop] { *start = prop.get(t); },
                       [t, start, prop, end, power, hops](float p) {
                           Vec3 v = TweenLerp(*start, end, p);
                           // Each hop is one half wave turned upward, on top of the straight line.
                           // With 2 hops the height peaks at progress 0.25 and 0.75 and is 0 at 0,
                           // 0.5 and 1, so the last hop lands on `end`.
                           v.y += power * std::abs(std::sin(std::numbers::pi_v<float> * hops * p));
                           prop.set(t, v);
                       });
    return tween->SetEase(Ease::Linear);
}

TweenHandle Tweens::Path(Transform* t, std::vector<Vec3> points, float duration, bool local) {
    const Vec3Property& prop = local ? kLocalPosition : kWorldPosition;
    struct Route {
        std::vector<Vec3> points;
        std::vector<float> lengths;  // distance from the start to each point
    };
    auto route = std::make_shared<Route>();
    route->points = std::move(points);
    return Start(t, duration,
                 [t, route, prop] {
                     // The current position becomes the first point, so the route is never empty
                     // when apply reads it, even if the caller gave no points.
                     route->points.insert(route->points.begin(), prop.get(t));
                     route->lengths = {0};
                     for (size_t i = 1; i < route->points.size(); ++i)
                         route->lengths.push_back(route->lengths.back() +
                                                  glm::distance(route->points[i - 1], route->points[i]));
                 },
                 [t, route, prop](float p) {
                     const auto& pts = route->points;
                     const float total = route->lengths.back();
                     // A lone point or points that all coincide leave no distance to divide by.
                     if (pts.size() < 2 || total <= 0) return prop.set(t, pts.back());
                     // Progress is turned into distance, which keeps the speed even however the
                     // points are spaced. The clamp means an overshooting ease stops at the ends
                     // of the route.
                     const float at = std::clamp(p, 0.0f, 1.0f) * total;
                     // Finds the stretch that holds the distance. For lengths 0, 3, 10 and
                     // progress 0.5, the distance 5 lies in the second stretch, at (5 - 3) / 7,
                     // about 0.29 of it.
                     size_t i = 1;
                     while (i + 1 < pts.size() && route->lengths[i] < at) ++i;
                     const float span = route->lengths[i] - route->lengths[i - 1];
                     // A stretch of no length, such as a first point equal to the current
                     // position, counts as finished instead of dividing by 0.
                     const float f = span > 0 ? (at - route->lengths[i - 1]) / span : 1.0f;
                     prop.set(t, TweenLerp(pts[i - 1], pts[i], f));
                 });
}

// Linear, so the sequence's own time runs evenly. It is returned as a Sequence instead of a plain
// handle so the caller can go on filling it after it has been added to the manager.
std::shared_ptr<Sequence> Tweens::MakeSequence() {
    auto sequence = std::make_shared<Sequence>();
    sequence->SetEase(Ease::Linear);
    TweenManager::Add(sequence);
    return sequence;
}

}  // namespace wm
