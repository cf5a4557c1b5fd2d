#pragma once
// An on-screen button that holds a named input button (such as "Use") while it is pressed.
// Like every fed event, the press is seen from the next frame.

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace wm {

class TouchButton : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler {
    WM_COMPONENT(TouchButton, MonoBehaviour)
public:
    std::string buttonName = "Use";

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void visit(FieldVisitor& v) override;

protected:
    // A button that goes away is let go.
    void OnDisable() override;

private:
    void Hold(bool held);
    bool held_ = false;
    std::string heldName_;
};

}  // namespace wm
