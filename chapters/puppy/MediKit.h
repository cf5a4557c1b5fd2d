#pragma once
// The first-aid kit: the one that opens, or the one taken into the hand.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class MediKit : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(MediKit, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    bool isOpenEnable = false;  // the kit that opens
};
