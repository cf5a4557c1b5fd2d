#pragma once
// A component that narrows where its graphic takes the pointer: the event system asks it
// about each point inside the graphic's rectangle, and the point passes through to what lies
// below when it answers false.

#include <glm/glm.hpp>

namespace wm {

class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint) = 0;
};

}  // namespace wm
