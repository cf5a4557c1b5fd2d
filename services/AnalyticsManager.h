#pragma once
// The wrapper of the second analytics SDK: design and progression events.

#include <string>

#include "core/Singleton.h"
#include "engine/platform/DesignAnalyticsSdk.h"

class AnalyticsManager : public Singleton<AnalyticsManager> {
    WM_COMPONENT(AnalyticsManager, Singleton<AnalyticsManager>)
public:
    void Start() override;
    void DesignEvents(const std::string& eventName);
    void ProgressionEvents(wm::ProgressionStatus status, const std::string& eventName);
};
