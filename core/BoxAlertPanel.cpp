#include "core/BoxAlertPanel.h"

#include "core/AdChecker.h"
#include "frontend/StorePanel.h"

WM_REGISTER_COMPONENT(BoxAlertPanel)

void BoxAlertPanel::OnEnable() {
    if (btnGetKeys) btnGetKeys->SetInteractable(AdChecker::RewardedReady());
    if (StorePanel* store = StorePanel::Instance()) store->CalculateItemsData();
}
