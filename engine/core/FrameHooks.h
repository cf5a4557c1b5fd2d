#pragma once
// Points of the frame where engine modules above the core plug in their work
// (input, physics steps, tweens, animators, rendering).

#include <functional>

namespace wm {

enum class FramePhase { Input, FixedStep, AfterFixedSteps, Tweens, Animators, EndOfFrame, Render, Count };

class FrameHooks {
public:
    static void Add(FramePhase phase, std::function<void()> hook);
    static void Run(FramePhase phase);
    static void Clear();
};

}  // namespace wm
