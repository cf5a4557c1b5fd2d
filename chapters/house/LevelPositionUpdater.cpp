/*
 * Moves each target to the pose at the same index in one of two lists.
 */
#include "chapters/house/LevelPositionUpdater.h"

#include "chapters/house/RoomsManager.h"
#include "core/TransformExtensions.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(LevelPositionUpdater)

void LevelPositionUpdater::BindMethods(wm::MethodTable& t) {
    t.Add("UpdatePositions", &LevelPositionUpdater::UpdatePositions);
}

void LevelPositionUpdater::visit(wm::FieldVisitor& v) {
    v.field("targets", targets);
    v.field("oldValues", oldValues);
    v.field("newValues", newValues);
}

// A target without a pose in the list it needs is left where it is.
void LevelPositionUpdater::UpdatePositions() {
    // The rooms manager is looked for when the delayed call runs, not on enable, so one that
    // appears within that second still selects newValues.
    const auto& poses = RoomsManager::Instance() ? newValues : oldValues;
    for (size_t i = 0; i < targets.size() && i < poses.size(); ++i)
        if (targets[i] && poses[i]) TransformExtensions::SetTransformation(*targets[i]->transform(), *poses[i], nullptr, true);
}
