#pragma once
// A trigger that tells its listeners which collider of the watched tag came into it.

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"
#include "minigames/arcade/waterslide/CustomEvent.h"

namespace wm {
class Rigidbody;
}

namespace WaterSlide {

class CollissionTrigger : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(CollissionTrigger, wm::MonoBehaviour, "WaterSlide.CollissionTrigger")
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void OnTriggerEnter(wm::Collider* other) override;

    std::string collsionTag = "Player";
    wm::Ref<wm::Rigidbody> rig;
    CustomEvent collisionEnterEvent;
};

}  // namespace WaterSlide
