#pragma once
// A pickable night item whose end-of-use hook does nothing more.

#include "chapters/night/ItemAbility.h"

class ItemAbilityPick : public ItemAbility {
    WM_COMPONENT(ItemAbilityPick, ItemAbility)
public:
    void PickItem() override {}
};
