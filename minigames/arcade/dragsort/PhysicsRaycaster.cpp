/*
 * Gives the event system a function that turns a screen point into the 3-D objects hit by a ray
 * from this object's camera. Only one such function is installed at a time: the raycaster enabled
 * last replaces the one before.
 */
#include "minigames/arcade/dragsort/PhysicsRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

WM_REGISTER_COMPONENT(PhysicsRaycaster)

namespace {

std::vector<wm::RaycastResult> HitsThrough(const wm::Camera& camera, glm::vec2 point, int mask) {
    const wm::Ray ray = camera.ScreenPointToRay(glm::vec3(point, 0));
    std::vector<wm::RaycastResult> found;
    for (const wm::RaycastHit& hit : wm::Physics::RaycastAll(ray.origin, ray.direction, PhysicsRaycaster::kReach, mask))
        if (hit.collider) found.push_back({hit.collider->gameObject(), false, hit.distance, point, hit.point});
    return found;
}

}  // namespace

void PhysicsRaycaster::visit(wm::FieldVisitor& v) { v.field("eventMask", eventMask); }

void PhysicsRaycaster::OnEnable() {
    installed_ = this;
    // Holds a checked reference and reads the camera and mask at each call, so a destroyed or
    // disabled raycaster yields no hits and a changed mask counts at once.
    wm::EventSystem::SetWorldRaycaster([self = wm::Ref<PhysicsRaycaster>(this)](glm::vec2 point) {
        auto* camera = self && self->isActiveAndEnabled() ? self->GetComponent<wm::Camera>() : nullptr;
        return camera ? HitsThrough(*camera, point, self->eventMask) : std::vector<wm::RaycastResult>{};
    });
}

// Another camera's raycaster may have taken over since; this one only gives up its own.
void PhysicsRaycaster::OnDisable() {
    // If A is enabled, then B, disabling A leaves B's function in place.
    if (installed_.get() != this) return;
    installed_ = nullptr;
    wm::EventSystem::SetWorldRaycaster(nullptr);
}
