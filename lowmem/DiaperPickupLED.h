#pragma once
// A diaper, its role by its name: "DiapperCrib" on the baby, "Diapper".."Diapper2" in the
// drawer, "DiapperWithRb" loose.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

namespace led {

class ReferenceManagerLED;

class DiaperPickupLED : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT_NAMED(DiaperPickupLED, wm::MonoBehaviour, "DiaperPickupLED")
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void PickUpItem() override;

    int id = 19;
    wm::Ref<wm::Transform> myTransform;

private:
    void AtTheBaby(ReferenceManagerLED& house);
    void PullOff(ReferenceManagerLED& house);
    void PutOn(ReferenceManagerLED& house);
    void TakeClean(ReferenceManagerLED& house);
};

}  // namespace led
