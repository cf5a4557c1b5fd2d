#pragma once
// The tooth paste by the washbasin: the paste and the brush come into the hands.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ToothPastePickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(ToothPastePickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("id", id); }
    void PickUpItem() override;

    int id = 69;
};
