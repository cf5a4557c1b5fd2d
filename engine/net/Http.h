#pragma once
// Web GETs of text and pictures. Transfers run on a worker thread; answers are delivered
// on the main thread, at the start of a frame later than the one that asked.

#include <cstddef>
#include <string>

#include "engine/net/HttpRequest.h"

namespace wm {

class Http {
public:
    static HttpHandle GetText(const std::string& url, HttpRequest::Done done = {},
                              const HttpOptions& options = {});
    // The body is decoded as a picture (PNG, JPEG and the other common kinds).
    static HttpHandle GetImage(const std::string& url, HttpRequest::Done done = {},
                               const HttpOptions& options = {});
    // A request that answers `result` without a transfer, still in a later frame.
    static HttpHandle Answer(const std::string& url, HttpResult result,
                             HttpRequest::Done done = {});

    static void CancelAll();
    static size_t pendingCount();

    // Frame work: hands finished answers to their requests, in the order they finished.
    static void Deliver();
    static void Reset();

private:
    friend class HttpRequest;
    static HttpHandle Start(const std::string& url, bool image, HttpRequest::Done done,
                            const HttpOptions& options);
    static void Cancel(uint64_t id);
};

}  // namespace wm
