/*
 * With clothes in the machine, a press shuts the door and starts the wash animation; otherwise it
 * can only stop a turning drum in the baby level. Neither happens while HasBabyItem is set.
 */
#include "chapters/house/WMStart.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/house/WMPickup.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(WMStart)

namespace {
using VC = VariableConstants;
}

void WMStart::visit(wm::FieldVisitor& v) {
    v.field("drumAnim", drumAnim);
    v.field("doorAnim", doorAnim);
    v.field("id", id);
}

void WMStart::PickUpItem() {
    auto* house = ReferenceManager::Instance();
    if (!house || house->HasBabyItem) return;
    if (house->hasclothesinWM) {
        PickupSounds::PickupAt(transform()->position());
        WMPickup::SetDoor(*house, false);
        house->StartWMPlayAnim();
        return;
    }
    // Without clothes, a press in another level or with the drum already still does nothing, not
    // even the pickup sound.
    if (!WMPickup::DrumTurns(*house) || house->currentLevel != VC::LEVEL_BRING_OUT_BABY_FROM_WM_SIMPLE) return;
    PickupSounds::PickupAt(transform()->position());
    WMPickup::StopDrum(*house);
    VC::EnableCollider(gameObject(), false);
    VC::SetMessage(1);
    if (auto* sounds = SoundsManager::Instance(); sounds && sounds->wmSound) sounds->wmSound->Stop();
}
