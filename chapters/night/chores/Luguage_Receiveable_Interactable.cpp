/*
 * Closes the slot when a piece is dropped in: the collider goes off and IsFilled is set before the
 * calculator checks for completion, so that check already finds this slot filled.
 */
#include "chapters/night/chores/Luguage_Receiveable_Interactable.h"

#include "chapters/night/chores/LuguagePuzzleProgressCalculator.h"
#include "chapters/night/chores/MG_ReferenceManager.h"
#include "engine/physics/Collider.h"

WM_REGISTER_COMPONENT(Luguage_Receiveable_Interactable)

void Luguage_Receiveable_Interactable::visit(wm::FieldVisitor& v) {
    InteractionBase::visit(v);
    v.field("ID", ID);
}

void Luguage_Receiveable_Interactable::Receive_Item(wm::GameObject*) {
    if (auto* c = GetComponent<wm::Collider>()) c->SetEnabled(false);
    IsFilled = true;
    if (auto* puzzle = MG_ReferenceManager::Calculator()) puzzle->Check_ForCompletion();
}
