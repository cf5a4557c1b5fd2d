/*
 * Sets the button beside it from the ad layer's state as soon as it is enabled, then keeps
 * checking by scheduling itself again after each check.
 */
#include "core/AdChecker.h"

#include "core/AdService.h"
#include "core/CustomButton.h"
#include "core/Plug.h"

WM_REGISTER_COMPONENT(AdChecker)

void AdChecker::BindMethods(wm::MethodTable& t) { t.Add("CheckAd", &AdChecker::CheckAd); }

bool AdChecker::RewardedReady() {
    AdService* ads = Plug<AdService>::Get();
    return ads && ads->IsRewardedAdLoaded();
}

void AdChecker::OnEnable() { CheckAd(); }

// Drops the pending check; otherwise enabling again would start a second chain beside the first.
void AdChecker::OnDisable() { CancelInvoke("CheckAd"); }

void AdChecker::CheckAd() {
    if (auto* button = GetComponent<CustomButton>()) button->SetInteractable(RewardedReady());
    Invoke("CheckAd", kInterval);
}
