/*
 * Puts the extinguisher into the hand and leads the player to the first fire, with one template
 * serving both controllers. PickUpItem looks for the low-memory controller first and pairs
 * whichever it finds with the pickup clip of the matching sounds manager. Take refuses full hands
 * before it changes anything, and the compiler picks the message call by whether the controller
 * has its own SetMessage.
 */
#include "chapters/house/FireExtinguisherPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "lowmem/ReferenceManagerLED.h"
#include "lowmem/SoundsManagerLED.h"
#include <memory>

WM_REGISTER_COMPONENT(FireExtinguisherPickup)

namespace {
using VC = VariableConstants;

// Either controller: they have the same fields and operations for the fires.
template <typename House>
void Take(House& house, wm::GameObject& self, const std::shared_ptr<const wm::AudioClip>& clip) {
    if (house.HasBabyItem) return;
    // A missing clip only leaves the pickup silent; the item is still taken.
    if (clip) PickupSounds::ClipAt(clip, self.transform()->position(), PickupSounds::kPickupVolume);
    house.SetBabyItem(&self);
    house.HasBabyItem = true;
    SetShown(house.fire_extinguisher_hand, true);
    self.SetActive(false);
    house.PlayFEPickAnimation(true);
    // The low-memory house words its own steps; the full house's table serves the rest.
    if constexpr (requires { house.SetMessage(1); })
        house.SetMessage(1);
    else
        VC::SetMessage(1);
    house.DisableGlow(68);
    // With no fire listed, or the first one unset, the map point is left alone and the path is
    // still activated.
    if (!house.fireObjects.empty() && house.fireObjects.front())
        house.SetMapPoint(house.fireObjects.front()->transform()->position());
    house.activatePath(62);
}
}  // namespace

void FireExtinguisherPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void FireExtinguisherPickup::PickUpItem() {
    if (auto* lowMemory = led::ReferenceManagerLED::Instance()) {
        auto* sounds = led::SoundsManagerLED::Instance();
        return Take(*lowMemory, *gameObject(), sounds ? sounds->pickup_clip : nullptr);
    }
    if (auto* house = ReferenceManager::Instance()) {
        auto* sounds = SoundsManager::Instance();
        Take(*house, *gameObject(), sounds ? sounds->pickup_clip : nullptr);
    }
}
