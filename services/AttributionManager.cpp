/*
 * Connects the attribution SDK with a key read from the ad id settings and cached in
 * attributionId.
 */
#include "services/AttributionManager.h"

#include "engine/platform/AttributionSdk.h"
#include "services/MediationAdIds.h"

WM_REGISTER_COMPONENT(AttributionManager)

std::string AttributionManager::attributionKey() const { return MediationAdIds::Load().attributionApiKey; }

void AttributionManager::Start() {
    Singleton::Start();
    attributionId = attributionKey();
    AttributionConnect();
}

void AttributionManager::OnApplicationPause(bool paused) {
    if (!paused) AttributionConnect();
}

void AttributionManager::AttributionConnect() {
    // The cached id is still empty if this runs before Start, so the key is then read afresh.
    wm::AttributionSdk::Connect(attributionId.empty() ? attributionKey() : attributionId);
    _connected = true;
}

void AttributionManager::SubscribeTheMediationImpressions() {
    // Connecting comes first, so subscribing does not depend on Start having run.
    AttributionConnect();
    wm::AttributionSdk::SubscribeMediationImpressions();
}
