/*
 * Compares an entering collider's object with the watched tag and passes the collider on through
 * the custom event; `collsionTag` and the scene's listener entries come from the visited fields.
 */
#include "minigames/arcade/waterslide/CollissionTrigger.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace WaterSlide {

WM_REGISTER_COMPONENT(CollissionTrigger)

void CollissionTrigger::visit(wm::FieldVisitor& v) {
    v.field("collsionTag", collsionTag);
    v.field("collisionEnterEvent", collisionEnterEvent);
}

void CollissionTrigger::Start() { rig = GetComponent<wm::Rigidbody>(); }

void CollissionTrigger::OnTriggerEnter(wm::Collider* other) {
    if (other && other->gameObject()->CompareTag(collsionTag)) collisionEnterEvent.Invoke(other);
}

}  // namespace WaterSlide
