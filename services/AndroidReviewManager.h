#pragma once
// Asks the store for its in-app review sheet: one request flow, then its launch.

#include "engine/core/MonoBehaviour.h"

class AndroidReviewManager : public wm::MonoBehaviour {
    WM_COMPONENT(AndroidReviewManager, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t) { t.Add("ReviewRequest", &AndroidReviewManager::ReviewRequest); }

    // Starts one request and returns at once; every error ends it silently.
    void ReviewRequest();
    int finishedRequests = 0;  // requests whose launch answered without an error

private:
    wm::Coroutine RequestReview();
};
