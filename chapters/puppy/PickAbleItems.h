#pragma once
// A pickable item of the puppy levels: into the right hand by its code, or into the left one
// when the code is negative, then the controller's reply.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class PickAbleItems : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(PickAbleItems, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int itemCode = 0;  // the item's code; negative for a left-hand item
};
