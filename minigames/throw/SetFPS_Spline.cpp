/*
 * On waking, gives its own transform as the path to the WaypointFollower on the hub's FPS object.
 */
#include "minigames/throw/SetFPS_Spline.h"

#include "engine/core/GameObject.h"
#include "engine/nav/WaypointFollower.h"
#include "minigames/throw/ReferenceManager.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(SetFPS_Spline)

void SetFPS_Spline::Awake() {
    auto* refs = ReferenceManager::Instance();
    // If the hub, its FPS reference or the follower is absent, no path is set.
    auto* follower = refs && refs->FPS ? refs->FPS->gameObject()->GetComponent<wm::WaypointFollower>() : nullptr;
    if (follower) follower->SetPath(transform());
}

}  // namespace ThrowGame
