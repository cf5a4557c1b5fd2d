/*
 * Moves a transform at constant speed by recomputing its pose from the elapsed time, so uneven
 * frames add no drift. The progress lives in the object and is reset at the end for the next
 * glide.
 */
#include "minigames/arcade/dragsort/DragGlide.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace {
constexpr float kPastTheEnd = 2;
}

void DragGlide::Advance(float elapsed) {
    distCovered = elapsed * speed;
    // At speed 2 over a length of 4, 1 second gives 0.5 and 2.5 seconds give 1.25, which ends the
    // loop.
    fractionOfJourney = journeyLength > 0 ? distCovered / journeyLength : kPastTheEnd;
}

float DragGlide::Clamped() const { return std::clamp(fractionOfJourney, 0.0f, 1.0f); }

wm::Coroutine DragGlide::Move(wm::Transform* moved, glm::vec3 from, glm::vec3 to, glm::quat fromRot,
                              glm::quat toRot, float startTime, bool turns) {
    journeyLength = glm::distance(from, to);
    while (fractionOfJourney <= 1) {
        Advance(wm::Time::time() - startTime);
        if (journeyLength > 0) {
            // Clamping makes the overshooting step land exactly on the target.
            moved->SetPosition(from + (to - from) * Clamped());
            if (turns) moved->SetRotation(glm::slerp(fromRot, toRot, Clamped()));
        }
        co_await wm::NextFrame{};
    }
    fractionOfJourney = 0;
}
