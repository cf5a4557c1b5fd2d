#pragma once
// A path through points given in its own space, walked by arc length: a world point and a
// heading at any fraction from 0 (the first point) to 1 (the last).

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"

namespace wm {

class Spline : public MonoBehaviour {
    WM_COMPONENT(Spline, MonoBehaviour)
public:
    void visit(FieldVisitor& v) override;

    float Length() const;  // in world units
    glm::vec3 PointAt(double percent) const;
    // The unit direction of travel at `percent`; forward when the path has no length.
    glm::vec3 DirectionAt(double percent) const;

    std::vector<glm::vec3> points;

private:
    // The segment holding `percent` and the fraction along it.
    size_t Segment(double percent, float& along) const;
};

}  // namespace wm
