/*
 * Moves a camera pose along with its target and picks the pose that wins the view. Start records
 * the offset that LateUpdate adds to the target's position, so the pose follows the target's
 * movement but not its turning.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace wm {

WM_REGISTER_COMPONENT(VirtualCamera)

void VirtualCamera::visit(FieldVisitor& v) {
    v.field("priority", priority);
    v.field("noiseAmplitudeGain", noiseAmplitudeGain);
    v.field("follow", follow);
}

void VirtualCamera::Start() {
    // Without a target at this point the offset stays zero, and a target set later is followed at
    // its very position.
    if (follow) offset_ = transform()->position() - follow->position();
}

void VirtualCamera::LateUpdate() {
    if (follow) transform()->SetPosition(follow->position() + offset_);
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (auto* camera : World::FindObjectsOfType<VirtualCamera>())
        if (camera->enabled() && (!best || camera->priority > best->priority)) best = camera;
    return best;
}

}  // namespace wm
