/*
 * Keeps one list of callbacks for each frame phase, and Run calls them in the order they were
 * added.
 */
#include "engine/core/FrameHooks.h"

#include <vector>

namespace wm {

namespace {
std::vector<std::function<void()>>& Hooks(FramePhase phase) {
    static std::vector<std::function<void()>> hooks[static_cast<int>(FramePhase::Count)];
    return hooks[static_cast<int>(phase)];
}
}  // namespace

void FrameHooks::Add(FramePhase phase, std::function<void()> hook) { Hooks(phase).push_back(std::move(hook)); }

void FrameHooks::Run(FramePhase phase) {
    // A hook must not add to this phase or clear it, as the loop would lose its place.
    for (auto& hook : Hooks(phase)) hook();
}

void FrameHooks::Clear() {
    for (int p = 0; p < static_cast<int>(FramePhase::Count); ++p) Hooks(static_cast<FramePhase>(p)).clear();
}

}  // namespace wm
