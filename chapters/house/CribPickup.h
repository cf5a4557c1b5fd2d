#pragma once
// The baby as a use target: what the mother holds (the held item's name), the level type and
// the house controller's chore flags decide whether using the baby finishes a chore (often
// the level), starts one, or gives error feedback.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class CribPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(CribPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void PickUpItem() override;

    wm::Ref<wm::Transform> myTransform;
    wm::Ref<wm::GameObject> cribChoosni;  // the pacifier at the baby's mouth
    wm::Ref<wm::GameObject> cribFeeder;   // the feeder at the baby's mouth; its first two children carry its look

private:
    void WithItem();
    void GiveToy();
    void GiveFeeder();
    void GivePacifier();
};
