#pragma once
// A toy that is carried as the room object itself: taking it moves it into the hand's holder
// (hidden behind its hand model); the hands' pick-up event drops it, and it falls by physics
// and settles upright on what it first hits.

#include <glm/glm.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/CollisionReceiver.h"
#include "player/IPickable.h"

class ReferenceManager;

class ToyPickup1 : public wm::MonoBehaviour, public wm::CollisionReceiver, public IPickable {
    WM_COMPONENT(ToyPickup1, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;
    // Lets the carried toy fall from the hand; a toy not carried stays where it is.
    void DropItem();
    void OnCollisionEnter(const wm::Collision& collision) override;

    int id = 0;  // the toy's index into the controller's room and hand toys
    glm::vec3 houseRotation{0};  // degrees, once it lands
    glm::vec3 dropPosition{0}, dropRotation{0}, dropScale{10, 10, 10};  // in the hand's holder
    bool isDropable = true;
    bool isDropingItem = false;  // falling after a drop

private:
    void MoveToHand(ReferenceManager& house);
    void SetKinematic(bool kinematic);
    bool carried_ = false;  // in the hand's holder: only then is there anything to drop
};
