/*
 * Passes design and progression events on unchanged to the SDK that Start initialises. Core code
 * reaches DesignEvents through a ServiceCalls hook set during static initialisation, so it needs
 * no include of this class.
 */
#include "services/AnalyticsManager.h"

#include "core/ServiceCalls.h"

WM_REGISTER_COMPONENT(AnalyticsManager)

namespace {
// Core asks through its own calls; these are the AnalyticsManager's answers.
const bool hooked [[maybe_unused]] =
    ServiceCalls::DesignEvents.Set(&OnInstance<&AnalyticsManager::DesignEvents, const std::string&>);
}  // namespace

void AnalyticsManager::Start() {
    Singleton::Start();
    wm::DesignAnalyticsSdk::Initialize();
}

void AnalyticsManager::DesignEvents(const std::string& eventName) { wm::DesignAnalyticsSdk::AddDesignEvent(eventName); }

void AnalyticsManager::ProgressionEvents(wm::ProgressionStatus status, const std::string& eventName) {
    wm::DesignAnalyticsSdk::AddProgressionEvent(status, eventName);
}
