#include "frontend/BadgeDetailsHandler.h"

#include "core/StoreManager.h"

WM_REGISTER_COMPONENT(BadgeDetailsHandler)

void BadgeDetailsHandler::OnEnable() {
    subscription_ = StoreManager::myMultiDelegate.Subscribe([this] { ++recalculations; }, this);
}

void BadgeDetailsHandler::OnDisable() { StoreManager::myMultiDelegate.Unsubscribe(subscription_); }
