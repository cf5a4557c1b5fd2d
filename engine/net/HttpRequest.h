#pragma once
// One web request as the game sees it: done or not, and its result once done. Its state
// changes only on the main thread, when the frame delivers the answer.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpResult.h"

namespace wm {

class HttpRequest {
public:
    using Done = std::function<void(const HttpResult&)>;

    HttpRequest(uint64_t id, std::string url, Done done, int64_t issuedFrame)
        : id_(id), url_(std::move(url)), done_(std::move(done)), issuedFrame_(issuedFrame) {}

    uint64_t id() const { return id_; }
    const std::string& url() const { return url_; }
    bool isDone() const { return done_flag_; }
    bool isCancelled() const { return cancelled_; }
    const HttpResult& result() const { return result_; }
    // No answer will be delivered; the transfer is dropped.
    void Cancel();

private:
    friend class Http;
    void Complete(HttpResult result);

    uint64_t id_;
    std::string url_;
    Done done_;
    int64_t issuedFrame_;
    HttpResult result_;
    bool done_flag_ = false;
    bool cancelled_ = false;
};

using HttpHandle = std::shared_ptr<HttpRequest>;

}  // namespace wm
