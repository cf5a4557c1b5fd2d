/*
 * Runs the common sequence of a use and leaves the effect to the derived class's Use. The sound
 * comes first and plays even without a controller.
 */
#include "chapters/shopping/ShopingPickup.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "chapters/shopping/SoundManager_Shoping.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
constexpr float kUseVolume = 0.75f;
}  // namespace

void ShopingPickup::visit(wm::FieldVisitor& v) { v.field("id", id); }

void ShopingPickup::PickUpItem() {
    if (auto* sounds = SoundManager_Shoping::Instance(); sounds && sounds->pickup_clip)
        sounds->PlaySoundAtpostion(transform(), sounds->pickup_clip, kUseVolume, false);
    C* c = C::Instance();
    if (!c) return;
    // Marked before Use runs, so the item's own effect can still change what is held.
    if (MarksHand()) {
        c->has_hand_item = true;
        c->hand_item = gameObject();
    }
    if (Use(*c)) c->OnInstructionComplete();
}

void ShopingPickup::Show(const wm::Ref<wm::GameObject>& o, bool shown) { SetShown(o, shown); }
