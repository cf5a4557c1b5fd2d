#pragma once
// One of the bathroom's two soaps (id 0 the first): taken for the baby in the tub, or put back.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ReferenceManager;

class SoapPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(SoapPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;
    // Whether the mother holds a soap: the first by its name, or the dish's, whose model is named apart.
    static bool Held(const ReferenceManager& house);

    int id = 48;
};
