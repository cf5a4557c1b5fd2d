/*
 * Registers Http::Deliver to run in the frame's input phase, and resets Http and Reachability
 * together.
 */
#include "engine/net/Net.h"

#include "engine/net/Http.h"
#include "engine/net/Reachability.h"
#include "engine/core/FrameHooks.h"

namespace wm {

void Net::Install() {
    FrameHooks::Add(FramePhase::Input, &Http::Deliver);
}

void Net::Reset() {
    Http::Reset();
    Reachability::Reset();
}

}  // namespace wm
