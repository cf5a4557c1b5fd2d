#pragma once
// Whether the internet can be reached: the device's own answer (a setting, online by
// default) and a real probe that GETs an address. With no probe address set, the probe
// answers what the device says, so the game plays on machines that reach no outside host.

#include <functional>
#include <string>

#include "engine/net/HttpRequest.h"

namespace wm {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Reachability {
public:
    static NetworkReachability internetReachability();
    static bool deviceOnline() { return deviceOnline_; }
    static void SetDeviceOnline(bool online) { deviceOnline_ = online; }

    static const std::string& probeUrl() { return probeUrl_; }
    static void SetProbeUrl(std::string url) { probeUrl_ = std::move(url); }
    // One GET of the probe address; `done` gets true when it finished without an error.
    static HttpHandle Probe(std::function<void(bool reachable)> done = {});

    static void Reset();

private:
    static inline bool deviceOnline_ = true;
    static inline std::string probeUrl_;
};

}  // namespace wm
