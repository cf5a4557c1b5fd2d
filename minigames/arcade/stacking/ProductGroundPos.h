#pragma once
// A pile of the stacking games: its children are its items, the last on top; a carrier
// standing in its zone takes them one by one.

#include "engine/core/EventList.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

namespace DiaperGame {

class PlayerManager;
class Target;

class ProductGroundPos : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(ProductGroundPos, wm::MonoBehaviour, "DiaperGame.ProductGroundPos")
public:
    void visit(wm::FieldVisitor& v) override;
    void OnTriggerEnter(wm::Collider* other) override;
    void OnTriggerExit(wm::Collider* other) override;

    static PlayerManager* CarrierOf(wm::Collider* other);
    wm::Transform* Top() const;

    float itemHeight = 0.35f;
    wm::Ref<Target> target;
    wm::EventList onTriggerEnterEvent, OnStockFinish;
};

}  // namespace DiaperGame
