/*
 * On start it activates one of two bars by the length of the current plan; without a StoreManager
 * neither is activated.
 */
#include "core/BarsHandler.h"

#include "core/StoreManager.h"
#include "core/StoryLevelBar.h"
#include "core/VariableConstants.h"
#include "engine/ui/ScrollRect.h"

WM_REGISTER_COMPONENT(BarsHandler)

void BarsHandler::visit(wm::FieldVisitor& v) {
    v.field("barController", barController);
    v.field("barControllerfor10", barControllerfor10);
    v.field("scrollbar", scrollbar);
}

void BarsHandler::Start() {
    if (!StoreManager::Instance()) return;
    if (StoryLevelBar::CurrentPlanLength() < kShortBarLevels) {
        if (barController) barController->SetActive(true);
        return;
    }
    // Level ids up to 5 scroll to the left end and ids from 6 on to the right: 5 - 1 is below 5, 6
    // - 1 is not.
    if (scrollbar)
        if (auto* scroll = scrollbar->GetComponent<wm::ScrollRect>())
            scroll->SetHorizontalNormalizedPosition(VariableConstants::CURRENT_LEVEL_ID_OF_LP - 1 < 5 ? 0.0f : 1.0f);
    if (barControllerfor10) barControllerfor10->SetActive(true);
}
