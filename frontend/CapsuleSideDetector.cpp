/*
 * Casts a ray through the middle of the view on each update and logs which side of the capsule it
 * meets.
 */
#include "frontend/CapsuleSideDetector.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

WM_REGISTER_COMPONENT(CapsuleSideDetector)

void CapsuleSideDetector::visit(wm::FieldVisitor& v) {
    v.field("mainCamera", mainCamera);
    v.field("capsule", capsule);
    v.field("raycastMask", raycastMask);
}

void CapsuleSideDetector::Update() {
    if (!mainCamera || !capsule) return;
    const wm::Ray ray = mainCamera->ViewportPointToRay({0.5f, 0.5f, 0});
    wm::RaycastHit hit;
    if (!wm::Physics::Raycast(ray.origin, ray.direction, hit, wm::Physics::Infinity, raycastMask)) return;
    // Another object in front takes the hit, and then nothing is logged.
    if (!hit.transform() || hit.transform()->gameObject() != capsule.get()) return;
    // In the capsule's own space the dividing line is x = 0, however the capsule is turned or
    // moved.
    const float x = capsule->transform()->InverseTransformPoint(hit.point).x;
    if (x < 0)
        wm::Log::Info("Ray hits on the left side of the capsule.");
    else if (x > 0)
        wm::Log::Info("Ray hits on the right side of the capsule.");
    else
        wm::Log::Info("Ray hits directly on the center of the capsule.");
}
