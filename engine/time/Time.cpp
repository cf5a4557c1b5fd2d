#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace wm {

double Time::time_ = 0, Time::unscaledTime_ = 0, Time::fixedTime_ = 0, Time::accumulator_ = 0;
float Time::deltaTime_ = 0, Time::unscaledDeltaTime_ = 0, Time::fixedDeltaTime_ = 0.02f,
      Time::maximumDeltaTime_ = 1.0f / 3.0f, Time::timeScale_ = 1;
int64_t Time::frameCount_ = 0;
bool Time::inFixed_ = false;

void Time::SetTimeScale(float scale) {
    // A NaN or negative scale would run clocks backwards; clamp as the engine does.
    timeScale_ = (std::isnan(scale) || scale < 0) ? 0.0f : scale;
}

void Time::BeginFrame(float unscaledDelta) {
    unscaledDelta = std::max(0.0f, unscaledDelta);
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    deltaTime_ = std::min(unscaledDelta, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
}

bool Time::NextFixedStep() {
    // Small tolerance so that 0.02 steps from 16.667 ms frames do not drift a step late.
    if (fixedDeltaTime_ <= 0 || accumulator_ + 1e-9 < fixedDeltaTime_) {
        inFixed_ = false;
        return false;
    }
    accumulator_ -= fixedDeltaTime_;
    fixedTime_ += fixedDeltaTime_;
    inFixed_ = true;
    return true;
}

void Time::Reset() {
    time_ = unscaledTime_ = fixedTime_ = accumulator_ = 0;
    deltaTime_ = unscaledDeltaTime_ = 0;
    fixedDeltaTime_ = 0.02f;
    maximumDeltaTime_ = 1.0f / 3.0f;
    timeScale_ = 1;
    frameCount_ = 0;
    inFixed_ = false;
}

}  // namespace wm
