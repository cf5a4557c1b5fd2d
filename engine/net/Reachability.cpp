/*
 * Answers reachability from a stored flag or, once a probe address is set, by a real GET. Both
 * routes report through the same wrapped callback.
 */
#include "engine/net/Reachability.h"

#include "engine/net/Http.h"

namespace wm {

NetworkReachability Reachability::internetReachability() {
    return deviceOnline_ ? NetworkReachability::ViaLocalAreaNetwork
                         : NetworkReachability::NotReachable;
}

HttpHandle Reachability::Probe(std::function<void(bool)> done) {
    auto answer = [done = std::move(done)](const HttpResult& r) {
        if (done) done(r.ok());
    };
    if (probeUrl_.empty()) {
        HttpResult r;
        if (!deviceOnline_) {
            r.error = HttpError::CannotConnect;
            r.message = "the device reports no network";
        }
        return Http::Answer("", std::move(r), std::move(answer));
    }
    // A probe needs just success or failure, so it gives up after 10 seconds or past 1 << 20 =
    // 1048576 bytes.
    HttpOptions options;
    options.timeoutSeconds = 10;
    options.connectTimeoutSeconds = 5;
    options.maxBytes = 1u << 20;
    return Http::GetText(probeUrl_, std::move(answer), options);
}

void Reachability::Reset() {
    deviceOnline_ = true;
    probeUrl_.clear();
}

}  // namespace wm
