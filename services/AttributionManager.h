#pragma once
// The install-attribution wrapper: connects the attribution SDK at start and again each
// time the application comes back from the background.

#include <string>

#include "core/Singleton.h"

class AttributionManager : public Singleton<AttributionManager> {
    WM_COMPONENT(AttributionManager, Singleton<AttributionManager>)
public:
    const std::string& AttributionId() const { return attributionId; }
    bool Connected() const { return _connected; }

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void AttributionConnect();
    void GetID() { attributionId = attributionKey(); }
    void SubscribeTheMediationImpressions();

private:
    std::string attributionKey() const;
    std::string attributionId;
    bool _connected = false;
};
