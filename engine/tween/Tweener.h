#pragma once
// A tween that drives values through two functions: one reads where it starts when its
// delay is over, the other sets the values for each eased progress. Every shortcut of
// Tweens (moves, punches, counters, getter/setter pairs) is one of these.

#include <functional>

#include "engine/tween/Tween.h"

namespace wm {

class Tweener final : public Tween {
public:
    using BeginFn = std::function<void()>;
    using ApplyFn = std::function<void(float progress)>;
    Tweener(float duration, BeginFn begin, ApplyFn apply);

protected:
    void Begin() override;
    void Render(double time) override;

private:
    BeginFn begin_;
    ApplyFn apply_;
};

}  // namespace wm
