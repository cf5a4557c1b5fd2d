#pragma once
// The jam jar in the fridge: taken once the plate is on the table, it closes the fridge.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class JamPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(JamPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 26;
};
