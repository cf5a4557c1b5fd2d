#pragma once
// Stand-in for the store's in-app review: request a review flow, then launch it; each
// step answers later, on the main thread, with the error code its setting chooses.

#include <cstdint>
#include <functional>
#include <optional>

namespace wm {

enum class ReviewErrorCode { NoError, NetworkError, InternalError, StoreNotFound };
const char* ReviewErrorName(ReviewErrorCode code);

struct ReviewSettings {
    ReviewErrorCode requestAnswer = ReviewErrorCode::NoError;
    ReviewErrorCode launchAnswer = ReviewErrorCode::NoError;
    double requestSeconds = 0.3;  // real time
    double launchSeconds = 0.5;
};

class InAppReview {
public:
    struct ReviewInfo {
        uint64_t id = 0;
    };

    // On success the answer carries the review-info handle for the launch.
    static void RequestReviewFlow(
        std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> done);
    static void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done);

    static ReviewSettings& settings() { return settings_; }
    static void Reset() {
        settings_ = ReviewSettings{};
        nextInfo_ = 1;
    }

private:
    static inline ReviewSettings settings_;
    static inline uint64_t nextInfo_ = 1;
};

}  // namespace wm
