#pragma once
// The plate of toasts: the first toast is laid on it, then it is carried to the kid's table.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ReferenceManager;

class ToasPlatePickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(ToasPlatePickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

private:
    void TakeToast(ReferenceManager& house);

    int id = 54;
};
