#pragma once
// The kid's table, where the bag taken from him is put down.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class KidTablePickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(KidTablePickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("id", id); }
    void PickUpItem() override;

    int id = 30;
};
