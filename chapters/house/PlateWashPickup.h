#pragma once
// The washing point of the dish-washing level: once every plate is soaped, takes the next
// plate into the right hand and starts the water under it.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class PlateWashPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(PlateWashPickup, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override { v.field("id", id); }
    void PickUpItem() override;
    int id = 41;

private:
    void StartWater();
};
