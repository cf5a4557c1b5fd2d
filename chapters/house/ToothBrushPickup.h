#pragma once
// The kid's tooth brush by the washbasin.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ToothBrushPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(ToothBrushPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("id", id); }
    void PickUpItem() override;

    int id = 68;
};
