#pragma once
// A toy lying in the room: taking it shows its hand model and sends the player to whoever
// wants it; taking another toy while holding one puts the first back in its place.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ToyPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(ToyPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 57;  // the toy's index into the controller's room and hand toys
};
