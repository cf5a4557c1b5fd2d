/*
 * Raises the shared panel event with false on enabling, and with true on disabling if
 * IsShowOnDisable is set.
 */
#include "frontend/PanelToggler.h"

#include "services/AdManager_Intersititial.h"

WM_REGISTER_COMPONENT(PanelToggler)

void PanelToggler::OnEnable() { AdManager_Intersititial::OnPanelToggle.Raise(false); }

void PanelToggler::OnDisable() {
    if (IsShowOnDisable) AdManager_Intersititial::OnPanelToggle.Raise(true);
}
