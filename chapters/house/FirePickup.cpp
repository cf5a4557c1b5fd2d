/*
 * Directs the extinguisher at one fire: a use stores this fire's id in the running controller and
 * then starts the spray. The full house is looked for first, the low-memory one only without it,
 * and empty hands end the use.
 */
#include "chapters/house/FirePickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "lowmem/ReferenceManagerLED.h"
#include "lowmem/SoundsManagerLED.h"
#include <memory>
#include <string>

WM_REGISTER_COMPONENT(FirePickup)

namespace {
using VC = VariableConstants;

template <typename House>
void Spray(House& house, const FirePickup& fire, const std::shared_ptr<const wm::AudioClip>& clip) {
    if (!house.HasBabyItem) return;
    // The id must be an index into fireObjects: with three fires, 0 to 2 pass, while 3 or -1 is
    // logged and dropped before any sound or spray.
    if (fire.id < 0 || static_cast<size_t>(fire.id) >= house.fireObjects.size()) {
        wm::Log::Warning("fire " + std::to_string(fire.id) + ": no such fire in the controller's list");
        return;
    }
    if (clip) PickupSounds::ClipAt(clip, fire.transform()->position(), PickupSounds::kPickupVolume);
    // This field carries the fire's index here, and it is stored first so that the target is known
    // when the spray starts.
    house.current_plate_id = fire.id;
    house.PlayFireExtinguisher();
}
}  // namespace

void FirePickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void FirePickup::PickUpItem() {
    if (auto* house = ReferenceManager::Instance()) {
        auto* sounds = SoundsManager::Instance();
        return Spray(*house, *this, sounds ? sounds->pickup_clip : nullptr);
    }
    if (auto* lowMemory = led::ReferenceManagerLED::Instance()) {
        auto* sounds = led::SoundsManagerLED::Instance();
        Spray(*lowMemory, *this, sounds ? sounds->pickup_clip : nullptr);
    }
}
