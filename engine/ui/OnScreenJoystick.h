#pragma once
// The on-screen stick: pressed and dragged, its direction is the pointer's offset from the
// centre of its rectangle over its radius, at most 1 long; released, it is 0. The knob
// (a child anchored at the centre) follows the direction, and when it drives input the
// direction becomes the joystick's axes ("Horizontal", "Vertical"). A floating stick has a
// background that comes to where the finger lands and measures from there; it can hide when
// the finger lifts.

#include <optional>

#include "engine/core/EventList.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace wm {

struct UiNode;

class OnScreenJoystick : public MonoBehaviour,
                         public IPointerDownHandler,
                         public IInitializePotentialDragHandler,
                         public IDragHandler,
                         public IPointerUpHandler {
    WM_COMPONENT(OnScreenJoystick, MonoBehaviour)
public:
    // In canvas units; 0 means half the smaller side of its rectangle.
    float radius = 0;
    Ref<RectTransform> knob;
    bool drivesInput = true;
    Ref<RectTransform> background;  // set: the stick floats
    bool hideOnPointerUp = false;
    // Raised at every touch-down, before the stick follows the finger.
    EventList onPointerDown;

    glm::vec2 direction() const { return direction_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnDrag(PointerEventData& data) override { Follow(data.position); }
    void OnPointerUp(PointerEventData&) override;

    void visit(FieldVisitor& v) override;

protected:
    void OnDisable() override { Show(glm::vec2(0)); }

private:
    float Radius(const UiNode& node) const;
    void Follow(glm::vec2 screenPoint);
    void Show(glm::vec2 direction);
    glm::vec2 direction_{0};
    std::optional<glm::vec2> origin_;  // where a floating stick's finger landed
};

}  // namespace wm
