#pragma once
// The level's opponent groups in path order; the first is the next to fight.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "minigames/throw/Singleten.h"

namespace ThrowGame {

class OpponentsGroupsReferences : public Singleten<OpponentsGroupsReferences> {
    WM_COMPONENT_NAMED(OpponentsGroupsReferences, Singleten<OpponentsGroupsReferences>, "OpponentsGroupsReferences")
public:
    std::vector<wm::Ref<wm::Transform>> OpponentGroups;

    void Awake() override;
    // Once, when the group empties: no other group leaves with it.
    void RemoveGroup(wm::Transform* group);
};

}  // namespace ThrowGame
