#pragma once
// One ballistic arc from a launch point onto a target at a launch angle: the launch speed's
// two parts, the flight time and each frame's move in the projectile's own axes. Every
// thrower of the game (the puppy's pot and bone, the night's throws, the throw game) flies
// this one arc and keeps its own steps around it.

#include <glm/vec3.hpp>

#include "engine/coroutine/Coroutine.h"

namespace wm {
class Transform;
}

struct BallisticFlight {
    static constexpr float kDefaultAngle = 45;     // degrees, for an angle that cannot fly
    static constexpr float kDefaultGravity = 9.8f;  // for a gravity that does not pull down
    static constexpr float kMaxFlightSeconds = 10;  // no throw hangs in the air longer

    float Vx = 0;  // forward speed
    float Vy = 0;  // upward speed at launch
    float gravity = kDefaultGravity;
    float flightDuration = 0;

    // The arc that covers `distance` at `firingAngle` degrees under `gravity`. An angle not
    // strictly between 0 and 90, or a gravity not above 0, would divide by zero or fly
    // nowhere: it is logged and the default taken. The flight time is capped.
    static BallisticFlight Plan(float distance, float firingAngle, float gravity);

    // The move of the frame that starts `elapsed` seconds into the flight and lasts `dt`, in
    // the projectile's own axes (y up, z forward), the vertical speed taken at the frame's start.
    glm::vec3 Step(float elapsed, float dt) const;

    // Flies `projectile` from where it stands onto `target`: it turns to face the target, then
    // moves one step a frame until the flight time is over. The projectile must outlive it
    // (a coroutine of a component on it stops with it).
    static wm::Coroutine Fly(wm::Transform* projectile, glm::vec3 target, float firingAngle, float gravity);
};
