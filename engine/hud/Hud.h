#pragma once
// The HUD navigation kit: what the windowed front end draws over the view for the scene's
// indicators and mini-map markers, worked out for a screen of a given size (pixels from
// the bottom left, y up) through the main camera.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace wm {

struct HudMark {
    glm::vec2 screen{0};  // the mark's centre
    bool onScreen = true;  // false: pinned to the edge toward an unseen target
    float radius = 0;
    Color color;
    std::string label;
};

struct MiniMapView {
    glm::vec2 min{0}, max{0};  // the map's rectangle on screen
    glm::vec2 dot{0};          // the marker on it
    Color color;
};

class Hud {
public:
    static constexpr float kEdgeMargin = 24;  // pixels between a pinned mark and the edge

    // The module's components stay linked for scene files that name them.
    static void Install();
    static std::vector<HudMark> Marks(glm::vec2 screenSize);
    static std::vector<MiniMapView> MiniMaps(glm::vec2 screenSize);
};

}  // namespace wm
