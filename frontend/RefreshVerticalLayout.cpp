/*
 * Enables the assigned group and forces its layout on enabling; without a group nothing happens.
 */
#include "frontend/RefreshVerticalLayout.h"

#include "engine/ui/UiTree.h"

WM_REGISTER_COMPONENT(RefreshVerticalLayout)

void RefreshVerticalLayout::OnEnable() {
    if (!verticalLayout) return;
    verticalLayout->SetEnabled(true);
    wm::UiTree::Describe(verticalLayout->gameObject());  // lays the group out now
}
