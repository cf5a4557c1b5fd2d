/*
 * The button is set once per opening; an ad that loads later does not enable it.
 */
#include "core/BoxAlertPanel.h"

#include "core/AdChecker.h"
#include "core/FrontendCalls.h"

WM_REGISTER_COMPONENT(BoxAlertPanel)

void BoxAlertPanel::OnEnable() {
    if (btnGetKeys) btnGetKeys->SetInteractable(AdChecker::RewardedReady());
    FrontendCalls::CalculateStoreItems();
}
