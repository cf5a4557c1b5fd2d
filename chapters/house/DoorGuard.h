#pragma once
// The doors' two-second guard: a use while it is held is ignored; an accepted use holds it
// and schedules its release by name ("SetIsDoorCloseOpen") 2 s later.

#include "engine/core/MonoBehaviour.h"

class DoorGuard {
public:
    static constexpr float kHold = 2;
    // True when the use may act; then `held` is set and the release rescheduled on `door`.
    static bool Accept(wm::MonoBehaviour& door, bool& held) {
        if (held) return false;
        held = true;
        door.CancelInvoke("SetIsDoorCloseOpen");
        door.Invoke("SetIsDoorCloseOpen", kHold);
        return true;
    }
};
