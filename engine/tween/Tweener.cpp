/*
 * Clamps a negative duration to zero and turns loop time into eased progress for the apply
 * function while the target is alive.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>

namespace wm {

Tweener::Tweener(float duration, BeginFn begin, ApplyFn apply)
    : Tween(std::max(0.0f, duration)), begin_(std::move(begin)), apply_(std::move(apply)) {}

void Tweener::Begin() {
    if (begin_) begin_();
}

void Tweener::Render(double time) {
    if (TargetAlive() && apply_) apply_(Progress(time));
}

}  // namespace wm
