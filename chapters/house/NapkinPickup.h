#pragma once
// The baby's bib: taken with empty hands once the baby sits in its chair.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class NapkinPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(NapkinPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 35;
};
