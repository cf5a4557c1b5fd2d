/*
 * Swaps the garage TV for the one in the hands, hiding the body's hands and jewellery until
 * TVGPutup1 brings them back.
 */
#include "chapters/shopping/TVGPickup.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"

WM_REGISTER_COMPONENT(TVGPickup)

namespace {
constexpr int kGarageTvGlow = 4;
constexpr float kCarryingReach = 5.2f;
}  // namespace

bool TVGPickup::Use(ReferenceManager_Shoping& c) {
    c.DisableGlow(kGarageTvGlow);
    SelfOff();
    Show(c.tv_hands, true);
    Show(c.hands_body, false);
    c.SetHandsJewlary(false);
    c.SetUseReach(kCarryingReach);
    return true;
}
