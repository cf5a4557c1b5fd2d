#pragma once
// The game's clocks: scaled and unscaled time, the fixed step, the frame count.
// Headless, "real" time is the unscaled clock advanced by the fixed frame step,
// so a run never reads the wall clock and repeats exactly.

#include <cstdint>

namespace wm {

class Time {
public:
    static float time() { return static_cast<float>(time_); }
    static float deltaTime() { return inFixed_ ? fixedDeltaTime_ : deltaTime_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float realtimeSinceStartup() { return static_cast<float>(unscaledTime_); }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    static float timeScale() { return timeScale_; }
    static int64_t frameCount() { return frameCount_; }
    static bool inFixedTimeStep() { return inFixed_; }

    // Exact clocks for schedulers that compare due times over long runs.
    static double timeExact() { return time_; }
    static double unscaledTimeExact() { return unscaledTime_; }

    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step; }

    // Driven by the frame loop.
    static void BeginFrame(float unscaledDelta);
    static bool NextFixedStep();
    static void EndFixedSteps() { inFixed_ = false; }

    static void Reset();

private:
    static double time_, unscaledTime_, fixedTime_, accumulator_;
    static float deltaTime_, unscaledDeltaTime_, fixedDeltaTime_, maximumDeltaTime_, timeScale_;
    static int64_t frameCount_;
    static bool inFixed_;
};

}  // namespace wm
