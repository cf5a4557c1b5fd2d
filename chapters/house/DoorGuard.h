#pragma once
// The doors' two-second guard: a use while it is held is ignored; an accepted use holds it
// and schedules its release by name ("SetIsDoorCloseOpen") 2 s later. Also what a door
// holds inside: shown at once on opening, hidden ("HideInnerObjects") 1 s after closing.

#include <vector>

#include "engine/core/GameObject.h"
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

    // Opening also drops a hide still pending from a close less than 1 s before, so the
    // shown objects stay.
    static void Contents(wm::MonoBehaviour& door, const std::vector<wm::Ref<wm::GameObject>>& inside, bool open) {
        if (!open) {
            door.Invoke("HideInnerObjects", 1);
            return;
        }
        door.CancelInvoke("HideInnerObjects");
        SetActive(inside, true);
    }

    static void SetActive(const std::vector<wm::Ref<wm::GameObject>>& objects, bool on) {
        for (const auto& o : objects)
            if (o) o->SetActive(on);
    }
};
