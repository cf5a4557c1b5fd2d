#pragma once
// Runs the coroutines of every owner at the points of the frame their waits name.

#include <cstdint>
#include <vector>

#include "engine/coroutine/Coroutine.h"

namespace wm {

using CoroutineId = uint64_t;

class CoroutineScheduler {
public:
    // Runs the routine at once up to its first wait, as the engine does; 0 if it already ended.
    static CoroutineId Start(uint64_t owner, Coroutine routine);
    static void Stop(CoroutineId id);
    static void StopAll(uint64_t owner);
    static bool IsRunning(CoroutineId id);
    static size_t Count();

    // Frame points.
    static void RunAfterFixedStep();
    static void RunAfterUpdate();
    static void RunEndOfFrame();

    static void Reset();

private:
    friend class Coroutine;
    static CoroutineId StartChild(uint64_t parentOwner, Coroutine::Handle child, bool& finished);
};

}  // namespace wm
