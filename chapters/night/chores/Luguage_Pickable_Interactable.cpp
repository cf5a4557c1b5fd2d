/*
 * Moves a suitcase piece after the finger and, on release, hands it to the slot under it when the
 * IDs match. Dragging and releasing are both reported to the puzzle's calculator, the release
 * before the slot is even looked at. The outcome then goes to InteractionBase, with the slot's
 * object on a match and null otherwise.
 */
#include "chapters/night/chores/Luguage_Pickable_Interactable.h"

#include <algorithm>

#include "chapters/night/NC_UIManager.h"
#include "chapters/night/chores/Luguage_Receiveable_Interactable.h"
#include "chapters/night/chores/LuguagePuzzleProgressCalculator.h"
#include "chapters/night/chores/MG_ReferenceManager.h"
#include "core/SetShown.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(Luguage_Pickable_Interactable)

void Luguage_Pickable_Interactable::visit(wm::FieldVisitor& v) {
    InteractionBase::visit(v);
    v.field("ID", ID);
    v.field("OffsetPos", OffsetPos);
    v.field("receivingIndicator", receivingIndicator);
}

void Luguage_Pickable_Interactable::OnClickDown() {
    if (auto* ui = NC_UIManager::Instance()) ui->Activate_Loop_Tutorial(false, 1);
    SetShown(receivingIndicator, true);
    InteractionBase::OnClickDown();
}

void Luguage_Pickable_Interactable::OnDrag(const glm::vec3& TouchPos, const glm::vec3& Direction) {
    if (auto* puzzle = MG_ReferenceManager::Calculator()) puzzle->WhenDragging();
    if (glm::length(Direction) <= 0) return;
    const glm::vec3 target = TouchPos + (glm::normalize(Direction) + OffsetPos) * kHoldDistance;
    wm::Transform* t = transform();
    // Covers the share 15 × deltaTime of the remaining gap, so 30 % in a 0.02 s frame. The cap at
    // 1 keeps a frame longer than 1/15 s from overshooting the target.
    t->SetPosition(t->position() + (target - t->position()) * std::min(15 * wm::Time::deltaTime(), 1.0f));
}

void Luguage_Pickable_Interactable::OnClickUp(wm::GameObject* Obj) {
    SetShown(receivingIndicator, false);
    if (auto* puzzle = MG_ReferenceManager::Calculator()) puzzle->WhenUp();
    auto* slot = Obj ? Obj->GetComponent<Luguage_Receiveable_Interactable>() : nullptr;
    // Dropping on nothing, on an object without a slot or on a slot of another ID leaves both
    // colliders on, so the piece can be tried again.
    if (!slot || slot->ID != ID) return InteractionBase::OnClickUp(nullptr);
    if (auto* c = GetComponent<wm::Collider>()) c->SetEnabled(false);
    slot->Receive_Item(gameObject());
    InteractionBase::OnClickUp(Obj);
}
