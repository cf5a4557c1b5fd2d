#pragma once
// A scroll view: dragging moves its content inside the viewport (its own rectangle when
// no viewport is set). When the content leaves its bounds, elastic movement stretches
// like rubber while dragging and springs back in `elasticity` seconds; clamped movement
// stops at the bounds; unrestricted has none. After a drag the content coasts at the
// release velocity, keeping `decelerationRate` of it each second. Time is real time.
//
// The normalised position is 0..1 on each axis: 0 shows the content's left (bottom)
// edge, 1 its right (top) edge. Content smaller than the viewport counts as filling it
// around its pivot.

#include <optional>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ValueEventList.h"

namespace wm {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public MonoBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    WM_COMPONENT(ScrollRect, MonoBehaviour)
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Carries the normalised position whenever it changes.
    ValueEventList<glm::vec2> onValueChanged;

    // In the content's parent's units per second.
    glm::vec2 velocity() const { return velocity_; }
    void SetVelocity(glm::vec2 value) { velocity_ = value; }
    void StopMovement() { velocity_ = glm::vec2(0); }
    glm::vec2 normalizedPosition();
    void SetNormalizedPosition(glm::vec2 value);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void LateUpdate() override;

    void visit(FieldVisitor& v) override;

private:
    // Viewport and content rectangles in the units of the content's anchored position.
    struct Bounds {
        Rect view, content;
        glm::vec2 unit{1};  // screen pixels per unit
    };
    std::optional<Bounds> Measure();
    // What brings the content, moved by `delta`, back inside the viewport.
    glm::vec2 Offset(const Bounds& b, glm::vec2 delta) const;
    float Normalized(const Bounds& b, int axis) const;
    glm::vec2 NormalizedIn(const std::optional<Bounds>& b) const;
    void SetNormalized(int axis, float value);
    // Moves the content on the axes that scroll; false when it stays where it is.
    bool MoveContent(glm::vec2 anchored);

    glm::vec2 velocity_{0};
    bool dragging_ = false;
    glm::vec2 pointerStart_{0};
    glm::vec2 contentStart_{0};
    glm::vec2 previous_{0};
    bool hasReported_ = false;
    glm::vec2 reported_{0};
};

}  // namespace wm
