/*
 * Moves a piece between its resting place and a receiver. A press lifts the piece to the held
 * layer and reopens the slot it last filled; a release slides it to a new slot, which becomes its
 * home and closes, or back to iniPos. One coroutine id covers the motion, so a new press or slide
 * cancels the running one.
 */
#include "chapters/night/chores/InteractionBase.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(InteractionBase)

void InteractionBase::visit(wm::FieldVisitor& v) {
    v.field("E_activeControl_Mode", E_activeControl_Mode);
    v.field("isinteractable", isinteractable);
}

void InteractionBase::Start() { iniPos = transform()->position(); }

void InteractionBase::OnClickDown() {
    QuitMoveRoutine();
    gameObject()->SetLayer(kHeldLayer);
    // The slot's collider has to be on again while the piece is in hand, or the ray could not find
    // it for a second drop there.
    if (hit_interactionBase) hit_interactionBase->SetInteractable_Status(true);
}

void InteractionBase::OnClickUp(wm::GameObject* Obj) {
    auto* slot = Obj ? Obj->GetComponent<InteractionBase>() : nullptr;
    if (slot && slot->E_activeControl_Mode == DropAble) {
        hit_interactionBase = slot;
        MoveTo(slot->transform());
        iniPos = slot->transform()->position();
        slot->SetInteractable_Status(false);
    } else {
        // A miss returns the piece to its last slot, where iniPos already points, so the slot
        // opened by the press is closed again.
        if (hit_interactionBase) hit_interactionBase->SetInteractable_Status(false);
        MoveTo(iniPos);
    }
    gameObject()->SetLayer(kRestLayer);
}

void InteractionBase::OnDrag(const glm::vec3&, const glm::vec3&) {}

void InteractionBase::SetInteractable_Status(bool status) {
    isinteractable = status;
    if (auto* c = GetComponent<wm::Collider>()) c->SetEnabled(status);
}

void InteractionBase::MoveTo(wm::Transform* pose) {
    QuitMoveRoutine();
    MoveRoutine = StartCoroutine(Slide(pose->position(), pose->localRotation()));
}

void InteractionBase::MoveTo(const glm::vec3& point) {
    QuitMoveRoutine();
    MoveRoutine = StartCoroutine(Slide(point, std::nullopt));
}

void InteractionBase::QuitMoveRoutine() {
    if (MoveRoutine) StopCoroutine(*MoveRoutine);
    MoveRoutine.reset();
}

wm::Coroutine InteractionBase::Slide(glm::vec3 to, std::optional<glm::quat> localRotation) {
    wm::Transform* t = transform();
    const glm::vec3 from = t->position();
    const glm::quat turnFrom = t->localRotation();
    for (float T = 0; T < 1;) {
        // At rate 5 and 0.05 s a frame, T runs 0.25, 0.5, 0.75, 1. The clamp prevents overshooting
        // after a long frame.
        T = std::min(T + kSlideRate * wm::Time::deltaTime(), 1.0f);
        t->SetPosition(from + (to - from) * T);
        if (localRotation) t->SetLocalRotation(glm::slerp(turnFrom, *localRotation, T));
        co_await wm::NextFrame{};
    }
    if (localRotation) t->SetLocalRotation(*localRotation);
    MoveRoutine.reset();
}
