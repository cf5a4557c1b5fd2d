#pragma once
// Where the pot goes back in the second level.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class PotPutPoint : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(PotPutPoint, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    bool isBowIsEmpty = false;
    int itemCode = 0;
};
