#pragma once
// A tap's handle: the first child of the tap group its water runs from, in or out of the use-ray.

#include "engine/core/Ref.h"

namespace wm {
class ParticleSystem;
}

class TapHandle {
public:
    // Where the water hangs under a room rather than a tap, that child is a floor or a wall,
    // which stays solid: only a child that takes the use is switched.
    static void SetUsable(const wm::Ref<wm::ParticleSystem>& water, bool on);
};
