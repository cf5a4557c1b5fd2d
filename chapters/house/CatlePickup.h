#pragma once
// The food plate: the bowl's food is poured onto it, then it is carried to the baby chair.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ReferenceManager;

class CatlePickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(CatlePickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

private:
    void Take(ReferenceManager& house);

    int id = 7;
};
