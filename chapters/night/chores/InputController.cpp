/*
 * Turns the first touch, or the left mouse button when the mode is not Mobile, into pick, drag and
 * drop calls on an InteractionBase. A touch casts one ray per frame, and the first interactable
 * met stays in interactionData until release, so later hits change only the drop target.
 */
#include "chapters/night/chores/InputController.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

WM_REGISTER_COMPONENT(InputController)

void InputController::visit(wm::FieldVisitor& v) {
    v.field("mainCamera", mainCamera);
    v.field("Ray_length", Ray_length);
    v.field("LayerMask_Interactable", LayerMask_Interactable);
}

void InputController::Update() {
    if (inputMode == Mobile) {
        if (wm::Input::touchCount() == 0) return;
        const wm::Touch& touch = wm::Input::GetTouch(0);
        RayStep(touch.position);
        // RayStep has just refreshed the hit object, so the drop uses the finger's final position.
        // A cancelled touch drops the piece like an ended one.
        if (touch.phase == wm::TouchPhase::Ended || touch.phase == wm::TouchPhase::Canceled) Release();
        return;
    }
    if (wm::Input::GetMouseButton(0) || wm::Input::GetMouseButtonUp(0)) RayStep(wm::Input::mousePosition());
    if (wm::Input::GetMouseButtonUp(0)) Release();
}

void InputController::RayStep(glm::vec2 point) {
    auto* view = mainCamera ? mainCamera->GetComponent<wm::Camera>() : nullptr;
    if (!view) return;
    const wm::Ray ray = view->ScreenPointToRay(glm::vec3(point, 0));
    wm::RaycastHit hit;
    // Over empty space the drop has nothing to land on.
    raycatHit_Obj = nullptr;
    if (wm::Physics::Raycast(ray.origin, ray.direction, hit, Ray_length, LayerMask_Interactable)) {
        raycatHit_Obj = hit.collider->gameObject();
        auto* touched = hit.collider->GetComponent<InteractionBase>();
        // A finger that starts on empty space takes the first interactable it slides over. A
        // receiver met first is kept as well, and since it is not Pickable nothing is picked up.
        if (touched && !interactionData.interactionBase_Pickable) interactionData.interactionBase_Pickable = touched;
        InteractionBase* first = interactionData.interactionBase_Pickable.get();
        if (first && first->IsInteractable() && first->E_activeControl_Mode == InteractionBase::Pickable &&
            !IspickedSomething) {
            // The flag makes OnClickDown run once per hold. That call moves the piece to the held
            // layer, which the default mask leaves out, so later rays reach the slot behind it.
            IspickedSomething = true;
            interactionData.CurrentInteractable = first;
            first->OnClickDown();
        }
    }
    interactionData.CurrentTouchPos = ray.origin;
    if (IspickedSomething && interactionData.interactionBase_Pickable)
        interactionData.interactionBase_Pickable->OnDrag(view->transform()->position(), ray.direction);
}

void InputController::Release() {
    if (IspickedSomething && interactionData.interactionBase_Pickable)
        interactionData.interactionBase_Pickable->OnClickUp(raycatHit_Obj.get());
    // Cleared even when nothing was in hand, so the next touch can choose afresh.
    IspickedSomething = false;
    interactionData.Reset_InteractionData();
}
