/*
 * Keeps the points and look of a line and works out the box that encloses it.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace wm {

WM_REGISTER_COMPONENT(LineRenderer)

void LineRenderer::visit(FieldVisitor& v) {
    Renderer::visit(v);
    v.field("positions", positions_);
    v.field("startWidth", startWidth);
    v.field("endWidth", endWidth);
    v.field("widthMultiplier", widthMultiplier);
    v.field("startColor", startColor);
    v.field("endColor", endColor);
    v.field("loop", loop);
    v.field("useWorldSpace", useWorldSpace);
}

// A negative count is taken as zero; shrinking drops points from the end, and growing keeps those
// already set.
void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<size_t>(std::max(0, count)), glm::vec3(0));
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[index] : glm::vec3(0);
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer on '" + gameObject()->path() + "': index " + std::to_string(index) +
                   " is outside its " + std::to_string(positionCount()) + " points");
        return;
    }
    positions_[index] = position;
}

Bounds LineRenderer::bounds() const {
    // A line with no points still has a place: an empty box at the object's position.
    if (positions_.empty()) return {transform()->position(), glm::vec3(0)};
    // The width spreads to both sides of the points, so half the wider end is added: widths 1 and
    // 3 with multiplier 2 give 3.
    const float half = std::max(startWidth, endWidth) * widthMultiplier * 0.5f;
    Bounds box{positions_.front(), glm::vec3(0)};
    for (const auto& p : positions_) box.Encapsulate(p);
    box.extents += glm::vec3(half);
    // Local points are transformed after the width is added, so the object's scale widens the box
    // too.
    return useWorldSpace ? box : ToWorld(box);
}

}  // namespace wm
