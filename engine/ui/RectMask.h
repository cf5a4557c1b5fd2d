#pragma once
// Clips everything below its object to its rectangle, for drawing and for clicks: the
// viewport of a scroll view shows and takes taps only on what lies inside it.

#include "engine/core/Behaviour.h"

namespace wm {

class RectMask : public Behaviour {
    WM_COMPONENT(RectMask, Behaviour)
};

}  // namespace wm
