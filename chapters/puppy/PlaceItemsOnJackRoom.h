#pragma once
// A place point in Jack's room: its item goes back there while it is held.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class PlaceItemsOnJackRoom : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(PlaceItemsOnJackRoom, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 0;  // 0 bag, 1 pillow, 2 shirt
};
