#pragma once
// Moves an item along an arc below the line between two points, as the drop-offs do.

#include "engine/core/MonoBehaviour.h"

namespace DiaperGame {

class Slerper : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(Slerper, wm::MonoBehaviour, "DiaperGame.Slerper")
public:
    void Update() override;
    void StartMoving();
    // The point on the arc at `fraction` (clamped to 0..1) of the way.
    static glm::vec3 ArcPoint(const glm::vec3& from, const glm::vec3& to, float fraction);

    glm::vec3 startPos{0}, endPos{0};
    float journeyTime = 1, speed = 1;
    bool startMovementInArc = false, destSelf = false;

private:
    float startTime_ = 0;
};

}  // namespace DiaperGame
