#pragma once
// The fridge shelf: the mixed food goes in to finish its level, and comes out for the baby
// once it sits in its chair with the bib on.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ReferenceManager;

class FridgePutup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(FridgePutup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

private:
    void PutIn(ReferenceManager& house);

    int id = 24;
};
