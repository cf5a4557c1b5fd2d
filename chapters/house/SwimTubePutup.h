#pragma once
// Where the swimming tube goes back after the bath; putting it there ends the level.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class SwimTubePutup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(SwimTubePutup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 52;
};
