#pragma once
// Stand-in for the install-attribution SDK: start (connect), session resume, events, and
// ad revenue of mediation impressions once subscribed. The key is never written down.

#include <string>

namespace wm {

class AttributionSdk {
public:
    // The first connection starts the SDK; later ones are recorded as reconnections.
    static void Connect(const std::string& apiKey);
    static bool isConnected() { return connected_; }
    // The application came back from the background.
    static void Resume();
    static void TrackEvent(const std::string& eventToken);
    static void SubscribeMediationImpressions();
    static void Reset();

private:
    static inline bool connected_ = false;
    static inline bool subscribed_ = false;
};

}  // namespace wm
