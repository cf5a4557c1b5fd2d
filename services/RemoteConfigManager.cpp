#include "services/RemoteConfigManager.h"

#include "core/VariableConstants.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

WM_REGISTER_COMPONENT(RemoteConfigManager)

void RemoteConfigManager::Awake() {
    if (instance) {
        wm::Destroy(gameObject());
        return;
    }
    instance = this;
    wm::DontDestroyOnLoad(gameObject());
}

void RemoteConfigManager::Start() { Invoke("InitFB", 1); }

void RemoteConfigManager::InitFB() {
    // One check at a time, and none once the service is up.
    if (checking_ || VariableConstants::Analytics_Ready || !VariableConstants::IsNetworkAvailable()) return;
    checking_ = true;
    wm::Ref<RemoteConfigManager> self(this);
    wm::AnalyticsSdk::CheckAndFixDependencies([self](wm::DependencyStatus status) {
        if (self) self->OnDependencyChecked(status);
    });
}

void RemoteConfigManager::OnDependencyChecked(wm::DependencyStatus status) {
    checking_ = false;
    dependencyStatus = status;
    if (status == wm::DependencyStatus::Available) {
        wm::AnalyticsSdk::SetCollectionEnabled(true);
        VariableConstants::Analytics_Ready = true;
        StartCoroutine(SendPendingEvents());
    } else {
        VariableConstants::Analytics_Ready = false;
        wm::Log::Error(std::string("Could not resolve all analytics dependencies: ") + wm::DependencyStatusName(status));
    }
    VariableConstants::FBLoadCounter = 1;
}

wm::Coroutine RemoteConfigManager::SendPendingEvents() {
    auto& pending = VariableConstants::pendingEvents;
    if (pending.empty()) co_return;
    co_await wm::WaitForSeconds{1};
    // Each queued event goes out once and leaves the queue, so a later start sends nothing twice.
    while (!pending.empty()) {
        const std::string name = pending.front();
        pending.erase(pending.begin());
        VariableConstants::LogFBEvent(name);
        co_await wm::WaitForSeconds{1};
    }
}
