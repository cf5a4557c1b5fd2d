#pragma once
// Kept across scene loads: starts the analytics service a second after the game starts
// and, once it is ready, sends the events queued while it was not.

#include "engine/core/MonoBehaviour.h"
#include "engine/platform/AnalyticsSdk.h"

class RemoteConfigManager : public wm::MonoBehaviour {
    WM_COMPONENT(RemoteConfigManager, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t) { t.Add("InitFB", &RemoteConfigManager::InitFB); }

    static RemoteConfigManager* Instance() { return instance.get(); }
    wm::DependencyStatus dependencyStatus = wm::DependencyStatus::UnavailableOther;

    void Awake() override;
    void Start() override;
    void InitFB();

private:
    void OnDependencyChecked(wm::DependencyStatus status);
    wm::Coroutine SendPendingEvents();
    static inline wm::Ref<RemoteConfigManager> instance;
    bool checking_ = false;
};
