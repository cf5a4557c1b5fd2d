/*
 * Switches the object's children so that the variant picked by the static CribId and the last
 * child are active. SetupCrib runs on each enable and, like HideALl, can be called by name.
 */
#include "frontend/CribTextureHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"

WM_REGISTER_COMPONENT(CribTextureHandler)

namespace {
const bool registered [[maybe_unused]] =
    wm::StaticReset::Add("CribTextureHandler", [] { CribTextureHandler::CribId = 0; });
}  // namespace

void CribTextureHandler::BindMethods(wm::MethodTable& t) {
    t.Add("SetupCrib", &CribTextureHandler::SetupCrib);
    t.Add("HideALl", &CribTextureHandler::HideALl);
}

void CribTextureHandler::SetupCrib() {
    wm::Transform* own = transform();
    const int n = own->childCount();
    for (int i = 0; i < n; ++i) own->GetChild(i)->gameObject()->SetActive(false);
    // The last child is no variant: with 5 children, ids 0 to 3 pick one, and an id outside that
    // range leaves just the last.
    if (CribId >= 0 && CribId < n - 1) own->GetChild(CribId)->gameObject()->SetActive(true);
    if (n > 0) own->GetChild(n - 1)->gameObject()->SetActive(true);
}

void CribTextureHandler::HideALl() {
    wm::Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i)
        if (own->GetChild(i)->gameObject()->activeSelf())
            own->GetChild(i)->gameObject()->SetActive(false);
}
