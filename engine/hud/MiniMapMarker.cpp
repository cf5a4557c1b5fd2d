/*
 * Turns the marker's world position into a point on a square floor map, and lets callers place and
 * show the marker in one call.
 */
#include "engine/hud/MiniMapMarker.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace wm {

WM_REGISTER_COMPONENT(MiniMapMarker)

void MiniMapMarker::visit(FieldVisitor& v) {
    v.field("mapCenter", mapCenter);
    v.field("mapExtent", mapExtent);
    v.field("mapRect", mapRect);
    v.field("color", color);
}

void MiniMapMarker::MoveTo(const glm::vec3& localPosition) {
    transform()->SetLocalPosition(localPosition);
    gameObject()->SetActive(true);
}

glm::vec2 MiniMapMarker::MapPoint() const {
    if (mapExtent <= 0) return glm::vec2(0);
    // Height is ignored: with centre 0 and extent 10, (5, 3, -20) becomes (0.5, -2), then clamps
    // to (0.5, -1).
    const glm::vec3 offset = (transform()->position() - mapCenter) / mapExtent;
    return glm::clamp(glm::vec2(offset.x, offset.z), glm::vec2(-1), glm::vec2(1));
}

}  // namespace wm
