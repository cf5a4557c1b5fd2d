#pragma once
// The crib with the baby: the washed pacifier, the asked toy or the music finish the level.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

namespace led {

class ReferenceManagerLED;

class CribPickupLED : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT_NAMED(CribPickupLED, wm::MonoBehaviour, "CribPickupLED")
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void PickUpItem() override;

    int id = 17;
    wm::Ref<wm::Transform> myTransform;
    wm::Ref<wm::GameObject> cribChoosni;  // the pacifier shown in the crib

private:
    void GiveToy(ReferenceManagerLED& house);
    void GivePacifier(ReferenceManagerLED& house);
};

}  // namespace led
