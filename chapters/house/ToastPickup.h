#pragma once
// A toasted bread: the first (id 0) is taken for the spreads; the second, taken over the first,
// goes with it to the kid's table.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ReferenceManager;

class ToastPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(ToastPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

private:
    void TakeOverFirst(ReferenceManager& house);

    int id = 56;
};
