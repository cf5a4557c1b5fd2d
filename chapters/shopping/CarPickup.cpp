/*
 * Picks the drive by the current level, shows its message and starts its animation; at other
 * levels using the car changes nothing.
 */
#include "chapters/shopping/CarPickup.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"

WM_REGISTER_COMPONENT(CarPickup)

namespace {
using VC = VariableConstants;
constexpr int kGoingHomeText = 3, kGoingToMarketText = 4;
}  // namespace

bool CarPickup::Use(ReferenceManager_Shoping& c) {
    if (ReferenceManager_Shoping::currentLevel == VC::LEVEL_MARKET_BAGS_CAR_HOME) {
        DialogUtils::SetMessage(kGoingHomeText);
        c.Start_Car_Shop_to_Home_Anim();
    } else if (ReferenceManager_Shoping::currentLevel == VC::LEVEL_MARKET_KEY_CAR_TO_MARKET) {
        DialogUtils::SetMessage(kGoingToMarketText);
        Show(c.key_hand, false);
        c.Start_Car_Home_to_Shop_Anim();
    }
    // False in every case, because the step must stay open until the drive ends.
    return false;
}
