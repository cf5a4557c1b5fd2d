/*
 * Reports entries of the object named "FPS Player" to the level manager.
 */
#include "chapters/night/NC_MomEnterTrigger.h"

#include "chapters/night/NC_LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

WM_REGISTER_COMPONENT(NC_MomEnterTrigger)

void NC_MomEnterTrigger::visit(wm::FieldVisitor& v) { v.field("current_trigger_counter", current_trigger_counter); }

void NC_MomEnterTrigger::OnTriggerEnter(wm::Collider* other) {
    if (!other || other->gameObject()->name() != "FPS Player") return;
    if (auto* manager = NC_LevelManager::Instance()) manager->OnTriggerEnterEvent(current_trigger_counter);
    // Raised after sending, so the first entry reports 0 and the second 1; it counts even without
    // a manager.
    ++current_trigger_counter;
}
