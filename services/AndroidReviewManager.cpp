#include "services/AndroidReviewManager.h"

#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/InAppReview.h"

WM_REGISTER_COMPONENT(AndroidReviewManager)

void AndroidReviewManager::ReviewRequest() { StartCoroutine(RequestReview()); }

wm::Coroutine AndroidReviewManager::RequestReview() {
    wm::Log::Info("Review Manager");
    // Each request keeps its own answers, so two requests never mix.
    struct Flow {
        bool done = false;
        wm::ReviewErrorCode error = wm::ReviewErrorCode::NoError;
        std::optional<wm::InAppReview::ReviewInfo> info;
    };
    auto flow = std::make_shared<Flow>();
    // A named wait: a temporary holding a lambda inside co_await is destroyed twice by this compiler.
    const wm::WaitUntil answered{[flow] { return flow->done; }};
    wm::InAppReview::RequestReviewFlow([flow](wm::ReviewErrorCode error, std::optional<wm::InAppReview::ReviewInfo> info) {
        flow->error = error;
        flow->info = info;
        flow->done = true;
    });
    co_await answered;
    if (flow->error != wm::ReviewErrorCode::NoError || !flow->info) co_return;
    flow->done = false;
    wm::InAppReview::LaunchReviewFlow(*flow->info, [flow](wm::ReviewErrorCode error) {
        flow->error = error;
        flow->done = true;
    });
    co_await answered;
    if (flow->error != wm::ReviewErrorCode::NoError) co_return;
    co_await wm::NextFrame{};
    ++finishedRequests;
}
