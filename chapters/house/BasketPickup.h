#pragma once
// The laundry basket: it takes the dirty clothes one by one, then is carried, full, to the
// washing machine.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ReferenceManager;

class BasketPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(BasketPickup, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;
    void EnableCollider();  // usable again, 1 s after a cloth went in

private:
    void TakeFull(ReferenceManager& house);
    void PutCloth(ReferenceManager& house);

    int id = 4;
    int clothes_id = 0;  // not read: the controller says which cloth is held
};
