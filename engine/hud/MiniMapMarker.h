#pragma once
// The marker of a mini-map: a corner map of the floor around `mapCenter` (`mapExtent`
// metres each way) on which the marker's object shows as a dot. Moving the marker to a
// map point is setting its local position.

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"

namespace wm {

class MiniMapMarker : public MonoBehaviour {
    WM_COMPONENT(MiniMapMarker, MonoBehaviour)
public:
    glm::vec3 mapCenter{0};
    float mapExtent = 10;  // metres from the centre to each edge of the map
    // Where the map sits, as fractions of the screen (x, y from the bottom left, width, height).
    glm::vec4 mapRect{0.76f, 0.72f, 0.22f, 0.22f};
    Color color{1, 0.2f, 0.2f, 1};

    // Moves to the map point (a local position) and shows the marker.
    void MoveTo(const glm::vec3& localPosition);
    // Where the dot falls inside the map, each axis in -1..1 (clamped to the map's edge).
    glm::vec2 MapPoint() const;

    void visit(FieldVisitor& v) override;
};

}  // namespace wm
