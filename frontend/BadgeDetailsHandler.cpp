#include "frontend/BadgeDetailsHandler.h"

#include "core/FrontendCalls.h"
#include "core/StoreManager.h"

WM_REGISTER_COMPONENT(BadgeDetailsHandler)

namespace {
// Core asks through its own calls; these are the BadgeDetailsHandler's answers.
const bool hooked [[maybe_unused]] =
    FrontendCalls::RefreshBadgeDetails.Set(&OnComponent<&BadgeDetailsHandler::SetupOnEnableData>);
}  // namespace

void BadgeDetailsHandler::OnEnable() {
    subscription_ = StoreManager::myMultiDelegate.Subscribe([this] { ++recalculations; }, this);
}

void BadgeDetailsHandler::OnDisable() { StoreManager::myMultiDelegate.Unsubscribe(subscription_); }
