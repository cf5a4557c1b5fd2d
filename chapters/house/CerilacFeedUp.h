#pragma once
// A feeding target at the baby chair: the spoon with food starts a spoonful once the plate is
// on the chair.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class CerilacFeedUp : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(CerilacFeedUp, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 8;
};
