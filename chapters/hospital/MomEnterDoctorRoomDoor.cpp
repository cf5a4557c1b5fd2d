/*
 * Opens the doctor's room door in the weighing level when the cot is in hand, then hides itself
 * and closes the step.
 */
#include "chapters/hospital/MomEnterDoctorRoomDoor.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/hospital/SoundManager_Hospital.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(MomEnterDoctorRoomDoor)

// Without the cot in hand it waits, still active, for a later entry.
void MomEnterDoctorRoomDoor::OnMotherEnter(ReferenceManager_Hospital& c) {
    if (ReferenceManager_Hospital::currentLevel != VariableConstants::LEVEL_HOSPITAL_BABY_WEIGHT) return;
    if (!c.carry_cot_hand || !c.carry_cot_hand->activeSelf()) return;
    // The sound and the door are both optional: if either is absent, the step still closes.
    if (auto* sounds = SoundManager_Hospital::Instance()) sounds->PlayClickSound2();
    if (c.door_dctr_room)
        if (auto* door = c.door_dctr_room->GetComponent<wm::Animator>()) door->SetBool("isOpen", true);
    SelfOff();
    c.OnInstructionComplete();
}
