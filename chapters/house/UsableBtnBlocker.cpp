#include "chapters/house/UsableBtnBlocker.h"

#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(UsableBtnBlocker)

void UsableBtnBlocker::BindMethods(wm::MethodTable& t) { t.Add("HideBlocker", &UsableBtnBlocker::HideBlocker); }

void UsableBtnBlocker::Start() { imgtoDisable = gameObject()->GetComponent<wm::Image>(); }

// The blocker image stops covering the button; the component stays on for its next showing.
void UsableBtnBlocker::HideBlocker() {
    if (imgtoDisable) imgtoDisable->SetEnabled(false);
}
