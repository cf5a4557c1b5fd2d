#pragma once
// A spot on the floor to clean (id 1 to 3 in the cleaning level); every use starts the mop's chore.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class PeePickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(PeePickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 37;
};
