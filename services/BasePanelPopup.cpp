/*
 * Switches the gameplay banner as the panel is enabled and disabled; without an ad manager, both
 * calls do nothing.
 */
#include "services/BasePanelPopup.h"

#include "services/AdManager_Intersititial.h"

WM_REGISTER_COMPONENT(BasePanelPopup)

void BasePanelPopup::OnEnable() {
    if (AdManager_Intersititial* ads = AdManager_Intersititial::Instance()) ads->ToggleGameplayBanner(true);
}

void BasePanelPopup::OnDisable() {
    if (AdManager_Intersititial* ads = AdManager_Intersititial::Instance()) ads->ToggleGameplayBanner(false);
}
