/*
 * Switches a component on or off, refreshing its update entries on each real change.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/UpdateEntries.h"
#include "engine/core/World.h"

namespace wm {

WM_REGISTER_COMPONENT(Behaviour)

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    UpdateEntries::Refresh(this);
    // The new flag is kept, but the world is not called for an inactive object or a component
    // being destroyed.
    if (!gameObject() || !gameObject()->activeInHierarchy() || destroyRequested()) return;
    if (value)
        World::ActivateComponent(this);
    else
        World::DeactivateComponent(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

}  // namespace wm
