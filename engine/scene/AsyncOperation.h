#pragma once
// An asynchronous scene load or unload: progress up to 0.9 while it waits to activate.

#include <functional>
#include <vector>

#include "engine/time/Time.h"

namespace wm {

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    int priority = 0;
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    void Finish();
    float progress_ = 0;
    bool done_ = false;
    long long startedFrame_ = Time::frameCount();  // it reads its file over the next frame
    std::vector<std::function<void()>> completed_;
};

}  // namespace wm
