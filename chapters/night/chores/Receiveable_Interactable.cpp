/*
 * Logs touches and releases; a touch ends here without reaching InteractionBase, while a release
 * is passed on with its object.
 */
#include "chapters/night/chores/Receiveable_Interactable.h"

#include "engine/core/Log.h"

WM_REGISTER_COMPONENT(Receiveable_Interactable)

void Receiveable_Interactable::OnClickDown() { wm::Log::Info("Receiveable_Interactable touched: " + gameObject()->name()); }

void Receiveable_Interactable::OnClickUp(wm::GameObject* Obj) {
    wm::Log::Info("Receiveable_Interactable released: " + gameObject()->name());
    InteractionBase::OnClickUp(Obj);
}
