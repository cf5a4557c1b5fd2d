/*
 * Uses the controller's chating_done flag to tell the first entry, which opens the chat, from a
 * later one, which starts the kid's walk.
 */
#include "chapters/hospital/MomEnterKidsRoomH.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(MomEnterKidsRoomH)

// Without the key in hand it waits, still active.
void MomEnterKidsRoomH::OnMotherEnter(ReferenceManager_Hospital& c) {
    if (ReferenceManager_Hospital::currentLevel != VariableConstants::LEVEL_HOSPITAL_KEY_CAR_TO_HOSPITAL) return;
    if (!c.keys_hand || !c.keys_hand->activeSelf()) return;
    // The flag lives on the controller, so the twin trigger sees what the first one set.
    if (c.chating_done) {
        SelfOff();
        return c.StartKidWalkAnimToCar(false);
    }
    c.chating_done = true;
    SelfOff();
    c.StartChatD(gameObject(), c.active_kid.get(), c.fpsPlayer.get());
}
