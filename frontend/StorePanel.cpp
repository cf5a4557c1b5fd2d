#include "frontend/StorePanel.h"

#include "core/FrontendCalls.h"

WM_REGISTER_COMPONENT(StorePanel)

namespace {
// Core asks through its own calls; these are the StorePanel's answers.
const bool hooked [[maybe_unused]] =
    FrontendCalls::CalculateStoreItems.Set(&OnInstance<&StorePanel::CalculateItemsData>) &&
    FrontendCalls::SaveStore.Set(&OnInstance<&StorePanel::SaveData>);
}  // namespace
