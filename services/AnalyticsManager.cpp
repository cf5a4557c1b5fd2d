#include "services/AnalyticsManager.h"

WM_REGISTER_COMPONENT(AnalyticsManager)

void AnalyticsManager::Start() {
    Singleton::Start();
    wm::DesignAnalyticsSdk::Initialize();
}

void AnalyticsManager::DesignEvents(const std::string& eventName) { wm::DesignAnalyticsSdk::AddDesignEvent(eventName); }

void AnalyticsManager::ProgressionEvents(wm::ProgressionStatus status, const std::string& eventName) {
    wm::DesignAnalyticsSdk::AddProgressionEvent(status, eventName);
}
