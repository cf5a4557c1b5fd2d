#pragma once
// The toaster of the kid's breakfast: with empty hands it toasts the breads, once.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ToasterPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(ToasterPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 55;
};
