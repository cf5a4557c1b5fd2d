/*
 * Puts the remote in the hand, lengthens the reach to 7 and unlocks the screens that StageTvOnWall
 * had locked.
 */
#include "chapters/shopping/TVRemotePickup.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

WM_REGISTER_COMPONENT(TVRemotePickup)

namespace {
constexpr float kRemoteReach = 7;
}  // namespace

bool TVRemotePickup::Use(ReferenceManager_Shoping& c) {
    SelfOff();
    c.SetUseReach(kRemoteReach);
    // All models are unlocked, hidden ones too, so the chosen number need not be read here.
    if (c.tv_on_wall)
        for (wm::Transform* model : c.tv_on_wall->transform()->children())
            if (model->childCount() > 0)
                if (auto* screen = model->GetChild(0)->gameObject()->GetComponent<wm::Collider>()) screen->SetEnabled(true);
    Show(c.tv_remote_hand, true);
    return true;
}
