#pragma once
// The part of a drop-off step every stacking drop-off shares: which carried item of a kind
// goes, which landing slot is free, and the arc that takes the item into the area.

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace DiaperGame {

class PlayerManager;

// One item taken into a drop-off's area and the slot it took (-1 when none was free).
struct InputAreaInfo {
    wm::Ref<wm::Transform> product;
    int occupiedPosition = -1;
};

class DropOffStep {
public:
    static constexpr float kLoopInterval = 0.3f, kArcTime = 0.3f, kSettleTime = 0.6f, kDiaperLift = 0.23f;

    // The lowest slot in 0 .. slots - 1 that no entry holds; -1 when all are taken.
    static int EmptySlot(const std::vector<InputAreaInfo>& taken, int slots);
    // The topmost item on the carrier's back tagged `kindTag`; null when none.
    static wm::Transform* TopmostOfKind(const PlayerManager& carrier, std::string_view kindTag);
    // Slot `slot`'s marker, raised for a diaper; the area itself when the slot has no marker.
    static glm::vec3 LandingPoint(const wm::Transform& area, int slot, bool diaper);
    // The item leaves the back along an arc into the area and stays where it lands.
    static void SendAlongArc(wm::Transform& item, const glm::vec3& from, const glm::vec3& to, wm::Transform& area);
    // The scene's burst, started again at its place: what an item that is no kind brings.
    static void ShowBurst();
};

}  // namespace DiaperGame
