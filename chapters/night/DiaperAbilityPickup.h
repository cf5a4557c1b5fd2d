#pragma once
// The diapers' use, an item ability whose end-of-use hook does nothing more.

#include "chapters/night/ItemAbility.h"

class DiaperAbilityPickup : public ItemAbility {
    WM_COMPONENT(DiaperAbilityPickup, ItemAbility)
public:
    void PickItem() override {}
};
