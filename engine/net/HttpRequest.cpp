/*
 * Marks a request cancelled and has Http drop it, or stores its result and then runs its callback.
 */
#include "engine/net/HttpRequest.h"

#include "engine/net/Http.h"

namespace wm {

void HttpRequest::Cancel() {
    if (done_flag_ || cancelled_) return;
    cancelled_ = true;
    // Must stay last: it may release the last handle and so destroy this request.
    Http::Cancel(id_);
}

void HttpRequest::Complete(HttpResult result) {
    result_ = std::move(result);
    done_flag_ = true;
    // Moved out first, so the callback and what it captured are released after the call.
    if (auto done = std::move(done_)) done(result_);
}

}  // namespace wm
