#include "services/AdManager_Intersititial.h"

WM_REGISTER_COMPONENT(AdManager_Intersititial)

void AdManager_Intersititial::ShowInterAd(const std::function<void()>& onAdClose) {
    if (onAdClose) onAdClose();
}

void AdManager_Intersititial::ShowRewardedAd(const std::function<void()>&, const std::function<void(bool)>&,
                                             const std::function<void(AdFailedType)>& onFailed) {
    if (onFailed) onFailed(AdFailedType::LOAD_ERROR);
}
