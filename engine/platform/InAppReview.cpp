/*
 * Simulates the two review steps, each journalled once when asked and again when its answer
 * arrives by timer. The flow id links the entries of both steps.
 */
#include "engine/platform/InAppReview.h"

#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformTimers.h"

namespace wm {

const char* ReviewErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "no-error";
        case ReviewErrorCode::NetworkError:
            return "network-error";
        case ReviewErrorCode::InternalError:
            return "internal-error";
        case ReviewErrorCode::StoreNotFound:
            return "store-not-found";
    }
    // A value outside the enum reads as an internal error.
    return "internal-error";
}

void InAppReview::RequestReviewFlow(
    std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> done) {
    // The answer is taken now and carried into the timer, so changing the settings during the wait
    // does not affect this request.
    const ReviewErrorCode answer = settings_.requestAnswer;
    // Ids count up from 1, and a request that will fail uses one too.
    const uint64_t id = nextInfo_++;
    PlatformJournal::Record("review", "request-flow", {{"flow", id}});
    PlatformTimers::After(settings_.requestSeconds, [answer, id, done = std::move(done)] {
        PlatformJournal::Record(
            "review", "callback",
            {{"event", "request-flow"}, {"flow", id}, {"error", ReviewErrorName(answer)}});
        if (!done) return;
        // The handle is passed on success alone; callers must expect nullopt with any error.
        if (answer == ReviewErrorCode::NoError)
            done(answer, ReviewInfo{id});
        else
            done(answer, std::nullopt);
    });
}

void InAppReview::LaunchReviewFlow(const ReviewInfo& info,
                                   std::function<void(ReviewErrorCode)> done) {
    const ReviewErrorCode answer = settings_.launchAnswer;
    PlatformJournal::Record("review", "launch-flow", {{"flow", info.id}});
    // Copies the id because info is a reference that may no longer be valid when the timer fires.
    PlatformTimers::After(settings_.launchSeconds, [answer, id = info.id, done = std::move(done)] {
        PlatformJournal::Record(
            "review", "callback",
            {{"event", "launch-flow"}, {"flow", id}, {"error", ReviewErrorName(answer)}});
        if (done) done(answer);
    });
}

}  // namespace wm
