/*
 * Turns a fraction of the path's world length into a point or a heading. Segment measures the
 * pieces between neighbouring points and finds the one the fraction falls in; PointAt then
 * interpolates between that segment's two ends, and DirectionAt subtracts them. Lengths are
 * measured afresh on each call, so edited points or a moved transform count at once.
 */
#include "engine/anim/Spline.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

namespace wm {

WM_REGISTER_COMPONENT(Spline)

void Spline::visit(FieldVisitor& v) { v.field("points", points); }

float Spline::Length() const {
    float sum = 0;
    for (size_t i = 1; i < points.size(); ++i)
        sum += glm::distance(transform()->TransformPoint(points[i - 1]), transform()->TransformPoint(points[i]));
    return sum;
}

size_t Spline::Segment(double percent, float& along) const {
    along = 0;
    const float total = Length();
    if (points.size() < 2 || total <= 0) return 0;
    float left = static_cast<float>(std::clamp(percent, 0.0, 1.0)) * total;
    for (size_t i = 1; i < points.size(); ++i) {
        const float piece = glm::distance(transform()->TransformPoint(points[i - 1]), transform()->TransformPoint(points[i]));
        // The last segment takes whatever is left, so rounding in the subtractions cannot run off
        // the end. With pieces of 2 and 6, percent 0.5 leaves 4: the first takes 2, and along is 2
        // / 6 in the second.
        if (left <= piece || i + 1 == points.size()) {
            along = piece > 0 ? std::min(left / piece, 1.0f) : 0;
            return i - 1;
        }
        left -= piece;
    }
    return 0;
}

glm::vec3 Spline::PointAt(double percent) const {
    if (points.empty()) return transform()->position();
    if (points.size() == 1) return transform()->TransformPoint(points[0]);
    float along = 0;
    const size_t i = Segment(percent, along);
    return transform()->TransformPoint(points[i] + (points[i + 1] - points[i]) * along);
}

glm::vec3 Spline::DirectionAt(double percent) const {
    if (points.size() < 2) return transform()->forward();
    float along = 0;
    const size_t i = Segment(percent, along);
    const glm::vec3 d = transform()->TransformDirection(points[i + 1] - points[i]);
    return glm::length(d) > 0 ? glm::normalize(d) : transform()->forward();
}

}  // namespace wm
