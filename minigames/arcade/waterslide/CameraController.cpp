/*
 * Records the offset to the target once in Start and reapplies it each frame, so the target must
 * already stand in its starting place when Start runs.
 */
#include "minigames/arcade/waterslide/CameraController.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace WaterSlide {

WM_REGISTER_COMPONENT(CameraController)

void CameraController::visit(wm::FieldVisitor& v) { v.field("target", target); }

void CameraController::Start() {
    if (target) initialOffset = transform()->position() - target->transform()->position();
}

void CameraController::Update() {
    if (target) transform()->SetPosition(target->transform()->position() + initialOffset);
}

}  // namespace WaterSlide
