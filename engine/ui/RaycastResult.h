#pragma once
// What lies under a screen point: a UI graphic, or a 3-D object found through the camera.

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

namespace wm {

struct RaycastResult {
    Ref<GameObject> gameObject;
    bool isUI = false;
    float distance = 0;           // from the camera, for 3-D hits
    glm::vec2 screenPosition{0};  // the point asked about
    glm::vec3 worldPosition{0};   // where a 3-D hit touches the object
};

}  // namespace wm
