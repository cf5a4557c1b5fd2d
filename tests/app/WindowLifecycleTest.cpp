// The window's focus as the application's pause and resume.

#include <gtest/gtest.h>

#include "app/WindowLifecycle.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace wm::test {

// Notes each pause and resume the application reports.
class FocusRecorder : public MonoBehaviour {
    WM_COMPONENT(FocusRecorder, MonoBehaviour)
public:
    void OnApplicationPause(bool paused) override { Journal().push_back(paused ? "pause" : "resume"); }
};
WM_REGISTER_COMPONENT(FocusRecorder)

namespace {

using WindowLifecycleTest = EngineFixture;

TEST_F(WindowLifecycleTest, FocusLossPausesOnceAndItsReturnResumesOnce) {
    GameObject::Create("Listener")->AddComponent<FocusRecorder>();
    Frames(1);
    WindowLifecycle lifecycle;
    auto send = [&lifecycle](Uint8 what) {
        SDL_WindowEvent e{};
        e.type = SDL_WINDOWEVENT;
        e.event = what;
        lifecycle.Handle(e);
    };
    send(SDL_WINDOWEVENT_FOCUS_GAINED);  // a window gets the focus when it opens: no resume
    send(SDL_WINDOWEVENT_FOCUS_LOST);
    send(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(lifecycle.paused());
    send(SDL_WINDOWEVENT_RESTORED);
    send(SDL_WINDOWEVENT_FOCUS_GAINED);
    send(SDL_WINDOWEVENT_RESIZED);
    EXPECT_FALSE(lifecycle.paused());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"pause", "resume"}));
}

}  // namespace
}  // namespace wm::test
