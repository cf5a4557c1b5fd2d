/*
 * Throws a held diaper into the bin. Touching the bin with none in hand does nothing; otherwise
 * the clip sounds and the shared house manager runs the throw.
 */
#include "lowmem/BasketDropLED.h"

#include "chapters/house/PickupSounds.h"
#include "engine/audio/AudioClip.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "lowmem/ReferenceManagerLED.h"

namespace led {

WM_REGISTER_COMPONENT(BasketDropLED)

void BasketDropLED::visit(wm::FieldVisitor& v) {
    v.field("id", id);
    v.field("pickup_clip_sound", pickup_clip_sound);
}

void BasketDropLED::Start() { myTransform = transform(); }

void BasketDropLED::PickUpItem() {
    ReferenceManagerLED* house = ReferenceManagerLED::Instance();
    if (!house || !house->hasBabyDiaper) return;
    // The collider goes off before the throw starts, so this one cannot take a second touch.
    VariableConstants::EnableCollider(gameObject(), false);
    PickupSounds::ClipAt(pickup_clip_sound, transform()->position(), PickupSounds::kPickupVolume);
    house->EnableGlow(6, false);
    // The throw aims at the first child when there is one, else at the bin itself.
    wm::Transform* target = transform()->childCount() > 0 ? transform()->GetChild(0) : transform();
    house->StartThrowAnim(target);
    if (house->currentLevel == VariableConstants::LEVEL_DIAPER_CHANGE_SIMPLE) VariableConstants::LogFBEvent("L2_DiaperInDustBin");
}

}  // namespace led
