/*
 * Using the notebook in the homework level starts its opening and records it as the house's
 * current item; a delayed call by name then shows the dialog and completes the instruction.
 */
#include "chapters/house/NotePadPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(NotePadPickup)

void NotePadPickup::BindMethods(wm::MethodTable& t) { t.Add("ShowNoteBook", &NotePadPickup::ShowNoteBook); }

void NotePadPickup::PickUpItem() {
    auto* house = ReferenceManager::Instance();
    // opening it completes a step: only the homework level has that step
    if (!house || house->currentLevel != VariableConstants::LEVEL_KID_HOME_WORK) return;
    PickupSounds::PickupAt(transform()->position());
    house->SetBabyItem(gameObject());
    // Goes off before the delay, so a second use during the 1.2 s does not queue another
    // ShowNoteBook and complete two steps.
    VariableConstants::EnableCollider(gameObject(), false);
    if (auto* animator = GetComponent<wm::Animator>()) animator->SetBool("isOpen", true);
    Invoke("ShowNoteBook", kOpening);
}

void NotePadPickup::ShowNoteBook() {
    auto* house = ReferenceManager::Instance();
    if (!house) return;
    // The notebook dialog sits on this canvas, so both have to be shown.
    SetShown(house->MsgCanvas, true);
    SetShown(house->not_pad_dialog, true);
    SetShown(house->currenTaskContent, false);
    house->OnInstructionComplete();
}
