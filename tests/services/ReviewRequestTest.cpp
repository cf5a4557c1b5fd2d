// The in-app review request: request then launch, each error ending it silently, and the
// ad layer asking for it only online.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/net/Reachability.h"
#include "engine/platform/InAppReview.h"
#include "engine/platform/PlatformJournal.h"
#include "services/AdManager_Intersititial.h"
#include "services/AndroidReviewManager.h"
#include "support/PrefsFixture.h"

namespace {

// A review takes two steps, a request and then a launch, and finishedRequests rises when both
// succeed. The first test sets the answer of each step and calls the component directly; the
// second goes through the ad layer, which checks the connection first. Answers arrive over later
// frames, so the counter is read after the frames have run.
class ReviewRequest : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        review = wm::GameObject::Create("review")->AddComponent<AndroidReviewManager>();
    }
    AndroidReviewManager* review = nullptr;
};

TEST_F(ReviewRequest, EachRequestRunsOnItsOwnAndErrorsEndItSilently) {
    struct Case {
        wm::ReviewErrorCode request, launch;
        int finished;
    };
    // Two calls are made per case, so success gives 2, and an error at either step must leave 0.
    for (const Case& c : {Case{wm::ReviewErrorCode::NoError, wm::ReviewErrorCode::NoError, 2},
                          Case{wm::ReviewErrorCode::NetworkError, wm::ReviewErrorCode::NoError, 0},
                          Case{wm::ReviewErrorCode::NoError, wm::ReviewErrorCode::InternalError, 0}}) {
        wm::InAppReview::settings().requestAnswer = c.request;
        wm::InAppReview::settings().launchAnswer = c.launch;
        // One component serves every case, so its counter has to start again from zero.
        review->finishedRequests = 0;
        review->ReviewRequest();
        review->ReviewRequest();  // at once: a second, independent request
        Frames(90);
        EXPECT_EQ(review->finishedRequests, c.finished) << static_cast<int>(c.request) << static_cast<int>(c.launch);
    }
}

TEST_F(ReviewRequest, TheAdLayerAsksOnlyOnline) {
    auto* ads = wm::GameObject::Create("ads")->AddComponent<AdManager_Intersititial>();
    // The link is set by hand here, since the two components live on separate objects.
    ads->reviewManager = review;
    wm::Reachability::SetDeviceOnline(false);
    ads->RequestAndroidReview();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("Network Error_RateRequest") != std::string::npos; }));
    // Frames are run although nothing should happen, so that a request started by mistake would
    // have time to be counted.
    Frames(90);
    EXPECT_EQ(review->finishedRequests, 0);
    wm::Reachability::SetDeviceOnline(true);
    ads->RequestAndroidReview();
    Frames(90);
    EXPECT_EQ(review->finishedRequests, 1);
}

}  // namespace
