#pragma once
// The window's life as the phone's application life: losing the focus or being minimised
// is going to the background (application pause), getting it back resumes, each only once
// however many window events say so.

#include <SDL2/SDL_events.h>

namespace wm {

class WindowLifecycle {
public:
    void Handle(const SDL_WindowEvent& event);
    bool paused() const { return paused_; }

private:
    bool paused_ = false;
};

}  // namespace wm
