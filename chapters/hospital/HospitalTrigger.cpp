/*
 * Filters trigger entries down to the player and passes them to the subclass rule, or to a running
 * night chapter when there is no hospital controller.
 */
#include "chapters/hospital/HospitalTrigger.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/night/ReferenceManager_Night.h"
#include "core/RunningChapter.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void HospitalTrigger::OnTriggerEnter(wm::Collider* other) {
    // The match is by exact object name, so renaming the player silences these triggers.
    if (!other || other->gameObject()->name() != "FPS Player") return;
    if (ReferenceManager_Hospital* c = ReferenceManager_Hospital::Instance()) return OnMotherEnter(*c);
    if (auto* fork = RunningChapter::As<ReferenceManager_Night>()) fork->OnHospitalObjectUsed(gameObject(), false);
}
