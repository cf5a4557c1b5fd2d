/*
 * Start launches a routine that tests StartBool once a frame and logs a line when it is true; if
 * it is already true, the loop is skipped.
 */
#include "minigames/throw/TestWaituntil.h"

#include "engine/core/Log.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(TestWaituntil)

void TestWaituntil::Start() { StartCoroutine(WaitForStart()); }

wm::Coroutine TestWaituntil::WaitForStart() {
    while (!StartBool) co_await wm::NextFrame{};
    wm::Log::Info("Hello");
}

}  // namespace ThrowGame
