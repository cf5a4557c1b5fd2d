#pragma once
// A hand-grab cursor that blinks between the open and the closed hand every half second.

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"

namespace Quendax::Orlivane::Components {

class OLV_Cursor : public wm::MonoBehaviour {
    WM_COMPONENT(OLV_Cursor, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Image> Hand_Grab_Open_Image, Hand_Grab_Close_Image;
    bool isHandGrabToggle = true;  // the open hand shows

    static constexpr float kHalfPeriod = 0.5f;

    void Awake() override { InitHandGrab(); }
    void Start() override;
    void InitHandGrab() { TogglehHandGrab(isHandGrabToggle); }
    // Open hand when true, closed when false; only with both images set.
    void TogglehHandGrab(bool open);

private:
    wm::Coroutine Blink();
};

}  // namespace Quendax::Orlivane::Components
