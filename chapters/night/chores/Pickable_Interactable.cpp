/*
 * Logs the object's name on pick and on drop, then leaves the work to InteractionBase, passing the
 * drop target on unchanged.
 */
#include "chapters/night/chores/Pickable_Interactable.h"

#include "engine/core/Log.h"

WM_REGISTER_COMPONENT(Pickable_Interactable)

void Pickable_Interactable::OnClickDown() {
    wm::Log::Info("Pickable_Interactable picked: " + gameObject()->name());
    InteractionBase::OnClickDown();
}

void Pickable_Interactable::OnClickUp(wm::GameObject* Obj) {
    wm::Log::Info("Pickable_Interactable dropped: " + gameObject()->name());
    InteractionBase::OnClickUp(Obj);
}
