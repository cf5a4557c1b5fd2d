#pragma once
// A line through points, with a width and a colour that run from its start to its end;
// the points are in world space unless `useWorldSpace` is off.

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace wm {

class LineRenderer final : public Renderer {
    WM_COMPONENT(LineRenderer, Renderer)
public:
    void visit(FieldVisitor& v) override;

    float startWidth = 1, endWidth = 1, widthMultiplier = 1;
    Color startColor = Color::White(), endColor = Color::White();
    bool loop = false;
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    glm::vec3 GetPosition(int index) const;
    // An index outside the line is logged and ignored.
    void SetPosition(int index, const glm::vec3& position);
    const std::vector<glm::vec3>& GetPositions() const { return positions_; }
    void SetPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }

    Bounds bounds() const override;

private:
    std::vector<glm::vec3> positions_;
};

}  // namespace wm
