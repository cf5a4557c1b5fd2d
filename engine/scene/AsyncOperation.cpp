/*
 * Keeps completion callbacks until the operation finishes, then runs them in the order they were
 * added.
 */
#include "engine/scene/AsyncOperation.h"

namespace wm {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (done_)
        callback();
    else
        completed_.push_back(std::move(callback));
}

void AsyncOperation::Finish() {
    progress_ = 1;
    // Set before the callbacks run, so one that registers another has it called at once.
    done_ = true;
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& c : callbacks) c();
}

}  // namespace wm
