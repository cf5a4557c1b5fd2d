#pragma once
// A sink for washing hands, "WashEmptyHand" or "WashEmptyHand2", once the dirty chore is done.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

namespace led {

class WashHandPickupLED : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT_NAMED(WashHandPickupLED, wm::MonoBehaviour, "WashHandPickupLED")
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void PickUpItem() override;

    int id = 62;
    wm::Ref<wm::Transform> myTransform;
};

}  // namespace led
