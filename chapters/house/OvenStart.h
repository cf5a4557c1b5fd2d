#pragma once
// The microwave's start button: with empty hands it starts a raw chicken's roast.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class OvenStart : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(OvenStart, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 36;
};
