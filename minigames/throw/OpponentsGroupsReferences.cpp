/*
 * Collects the direct children of its own transform once on waking, in hierarchy order, and later
 * drops a group by pointer identity while the rest keep their order.
 */
#include "minigames/throw/OpponentsGroupsReferences.h"

#include <algorithm>

namespace ThrowGame {

WM_REGISTER_COMPONENT(OpponentsGroupsReferences)

void OpponentsGroupsReferences::Awake() {
    for (int i = 0; i < transform()->childCount(); ++i) OpponentGroups.emplace_back(transform()->GetChild(i));
}

// A pointer that is not in the list, null included when no entry is empty, leaves it unchanged.
void OpponentsGroupsReferences::RemoveGroup(wm::Transform* group) {
    std::erase_if(OpponentGroups, [group](const wm::Ref<wm::Transform>& t) { return t.get() == group; });
}

}  // namespace ThrowGame
