/*
 * Copies the live virtual camera's position and rotation to this object; with none live, the last
 * pose stays.
 */
#include "engine/render/CameraBrain.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/VirtualCamera.h"

namespace wm {

WM_REGISTER_COMPONENT(CameraBrain)

void CameraBrain::LateUpdate() {
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) return;
    glm::vec3 shake(0);
    if (live->noiseAmplitudeGain > 0) {
        // A gain of 1 shifts x and y by up to 0.1 along the world axes. The offset is added to the
        // live position afresh, so it never builds up.
        const float g = live->noiseAmplitudeGain * 0.1f;
        shake = {Random::Range(-g, g), Random::Range(-g, g), 0};
    }
    transform()->SetPosition(live->transform()->position() + shake);
    transform()->SetRotation(live->transform()->rotation());
}

}  // namespace wm
