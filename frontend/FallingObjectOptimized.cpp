#include "frontend/FallingObjectOptimized.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(FallingObjectOptimized)

void FallingObjectOptimized::visit(wm::FieldVisitor& v) {
    v.field("fallSpeed", fallSpeed);
    v.field("groundCheckDistance", groundCheckDistance);
    v.field("groundLayer", groundLayer);
    v.field("isFalling", isFalling);
    v.field("lastGround", lastGround);
    v.field("lastGroundY", lastGroundY);
}

void FallingObjectOptimized::Update() {
    if (isFalling) Fall();
    CheckGround();
}

// A ray that starts on the ground's face misses it: cast from a little above, so a prop resting
// on the ground keeps finding it.
bool FallingObjectOptimized::GroundHit(float length, wm::RaycastHit& hit) const {
    const float lift = groundCheckDistance / 2;
    return wm::Physics::Raycast(transform()->position() + glm::vec3(0, lift, 0), {0, -1, 0}, hit, length + lift,
                                groundLayer);
}

// A frame's step can be longer than the ground check: stop on the ground the step would cross
// rather than pass through it.
void FallingObjectOptimized::Fall() {
    const float step = fallSpeed * wm::Time::deltaTime();
    glm::vec3 next = transform()->position();
    wm::RaycastHit hit;
    next.y = GroundHit(step + groundCheckDistance, hit) ? std::max(next.y - step, hit.point.y) : next.y - step;
    transform()->SetPosition(next);
}

void FallingObjectOptimized::CheckGround() {
    wm::RaycastHit hit;
    if (!GroundHit(groundCheckDistance, hit)) {
        isFalling = true;
        return;
    }
    lastGround = hit.transform();
    lastGroundY = hit.point.y;
    glm::vec3 at = transform()->position();
    if (at.y > lastGroundY + groundCheckDistance) return;
    isFalling = false;
    at.y = lastGroundY;
    transform()->SetPosition(at);
}
