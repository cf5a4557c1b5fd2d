#pragma once
// The glide of a dropped drag item or of the helping hand: the distance covered since the start
// at a steady speed, over the whole way; the fraction passes 1 when the way is done.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/coroutine/Coroutine.h"

namespace wm {
class Transform;
}

class DragGlide {
public:
    explicit DragGlide(float speed) : speed(speed) {}

    float speed;
    float journeyLength = 0, fractionOfJourney = 0, distCovered = 0;

    // One frame, `elapsed` seconds after the start; a way of length zero is done at once, so
    // its glide ends on the next frame without moving.
    void Advance(float elapsed);
    // How far along the pose is: the fraction clamped to 0..1.
    float Clamped() const;
    // Moves `moved` from one pose to the other, a step a frame, from `startTime` in game time;
    // rotations are blended only when `turns`.
    wm::Coroutine Move(wm::Transform* moved, glm::vec3 from, glm::vec3 to, glm::quat fromRot, glm::quat toRot,
                       float startTime, bool turns);
};
