/*
 * Works out in screen pixels what to draw for the scene's indicators and map markers, keeping no
 * state between calls. Marks projects each active indicator through the main camera and pins
 * unseen targets to an inset edge; MiniMaps needs no camera and relies on each marker's MapPoint
 * to place its dot.
 */
#include "engine/hud/Hud.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/hud/HudIndicator.h"
#include "engine/hud/MiniMapMarker.h"
#include "engine/render/Camera.h"

namespace wm {

namespace {

// The point on the margin-inset screen edge along the way from the centre toward `toward`.
glm::vec2 PinToEdge(glm::vec2 centre, glm::vec2 toward, glm::vec2 half) {
    glm::vec2 d = toward;
    // A target in line with the centre gives no direction, so the mark goes to the bottom edge.
    if (glm::length(d) < 1e-6f) d = {0, -1};
    const float sx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : INFINITY;
    const float sy = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : INFINITY;
    // The smaller scale meets its edge first: centre (960, 540), half (936, 516) and d (1000, 100)
    // give sx 0.936 and sy 5.16, so the point is (1896, 633.6).
    return centre + d * std::min(sx, sy);
}

}  // namespace

void Hud::Install() {
    HudIndicator::StaticType();
    MiniMapMarker::StaticType();
}

std::vector<HudMark> Hud::Marks(glm::vec2 screenSize) {
    std::vector<HudMark> marks;
    const Camera* camera = Camera::main();
    if (!camera) return marks;
    const glm::vec2 centre = screenSize * 0.5f;
    // On an axis shorter than twice the margin, half stops at 0 rather than turning negative and
    // flipping sides.
    const glm::vec2 half = glm::max(centre - glm::vec2(kEdgeMargin), glm::vec2(0));
    for (const HudIndicator* h : World::FindObjectsOfType<HudIndicator>()) {
        if (!h->isActiveAndEnabled()) continue;
        const glm::vec3 p = camera->WorldToScreenPoint(h->transform()->position());
        const glm::vec2 at(p.x, p.y);
        const bool inside = p.z > 0 && at.x >= 0 && at.y >= 0 && at.x <= screenSize.x && at.y <= screenSize.y;
        if (!inside && !h->showOffScreen) continue;
        HudMark mark{at, inside, h->radius, h->color, h->label};
        // Behind the camera the projection mirrors, so the edge is toward the other side.
        if (!inside) mark.screen = PinToEdge(centre, p.z > 0 ? at - centre : centre - at, half);
        marks.push_back(mark);
    }
    return marks;
}

std::vector<MiniMapView> Hud::MiniMaps(glm::vec2 screenSize) {
    std::vector<MiniMapView> maps;
    for (const MiniMapMarker* m : World::FindObjectsOfType<MiniMapMarker>()) {
        if (!m->isActiveAndEnabled()) continue;
        MiniMapView view;
        view.min = glm::vec2(m->mapRect.x, m->mapRect.y) * screenSize;
        view.max = view.min + glm::vec2(m->mapRect.z, m->mapRect.w) * screenSize;
        // MapPoint is scaled by half the map's size around its middle, so -1 lands on min and 1 on
        // max.
        view.dot = (view.min + view.max) * 0.5f + m->MapPoint() * (view.max - view.min) * 0.5f;
        view.color = m->color;
        maps.push_back(view);
    }
    return maps;
}

}  // namespace wm
