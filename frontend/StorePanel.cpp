#include "frontend/StorePanel.h"

#include "core/FrontendCalls.h"

WM_REGISTER_COMPONENT(StorePanel)

namespace {
// Core asks through its own calls; these are the StorePanel's answers.
const bool hooked [[maybe_unused]] =
    FrontendCalls::CalculateStoreItems.Set([] {
        if (StorePanel* store = StorePanel::Instance()) store->CalculateItemsData();
    }) &&
    FrontendCalls::SaveStore.Set([] {
        if (StorePanel* store = StorePanel::Instance()) store->SaveData();
    });
}  // namespace
