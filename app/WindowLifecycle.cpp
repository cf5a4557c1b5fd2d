/*
 * Folds paired window events into one paused flag, so a focus loss followed by minimising reports
 * a single pause and the first gain resumes.
 */
#include "app/WindowLifecycle.h"

#include "engine/runtime/Runtime.h"

namespace wm {

void WindowLifecycle::Handle(const SDL_WindowEvent& e) {
    const bool lost = e.event == SDL_WINDOWEVENT_FOCUS_LOST || e.event == SDL_WINDOWEVENT_MINIMIZED;
    const bool gained = e.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.event == SDL_WINDOWEVENT_RESTORED;
    if ((lost && !paused_) || (gained && paused_)) {
        paused_ = lost;
        Runtime::ApplicationPause(paused_);
    }
}

}  // namespace wm
