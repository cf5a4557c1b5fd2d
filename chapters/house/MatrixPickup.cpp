/*
 * Puts the carried baby back in the cradle and moves the level on. PickUpItem checks that a baby
 * is in hand and may be laid down, then switches hand model, cradle model, colliders and the
 * house's flags together. AfterCradle follows last and chooses the next message, glow or
 * completion from the level and the bath flags.
 */
#include "chapters/house/MatrixPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

WM_REGISTER_COMPONENT(MatrixPickup)

namespace {
using VC = VariableConstants;
using House = ReferenceManager;
}  // namespace

void MatrixPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

namespace {
// Hides the object by its renderer alone, so the object itself stays active; a missing object or
// renderer is passed over.
void RendererOff(const wm::Ref<wm::GameObject>& obj) {
    if (auto* renderer = obj ? obj->GetComponent<wm::Renderer>() : nullptr) renderer->SetEnabled(false);
}
}  // namespace

void MatrixPickup::PickUpItem() {
    auto* house = House::Instance();
    if (!house || !house->HasBabyItem) return;
    PickupSounds::PickupAt(transform()->position());
    house->DisableGlow(2);
    const int level = house->currentLevel;
    // Two levels accept a baby who has not been bathed; in the others the bath must come first, or
    // the baby stays in hand.
    if (!house->hasBabyInHands ||
        !(house->hasBabyBathed || level == VC::LEVEL_BRING_OUT_BABY_FROM_WM_SIMPLE || level == VC::LEVEL_BABY_UNDER_TABLE))
        return;
    house->HasBabyItem = false;
    SetShown(house->babyHand, false);
    SetShown(house->baby, true);
    house->MoveBabytoCradle();
    VC::EnableCollider(gameObject(), false);
    // The tub stops taking presses and the swim tube in it starts to.
    VC::EnableCollider(house->tub.get(), false);
    VC::EnableCollider(house->swimtube_tub.get(), true);
    house->hasBabyInHands = false;
    house->PlayPickupAnimation(false);
    house->isBabyInTub = false;
    house->SetBabyHappyAnim(true);
    house->isBabyBacktoCradle = true;
    AfterCradle(*house);
}

void MatrixPickup::AfterCradle(House& house) {
    const int level = house.currentLevel;
    // This case is tested before the single levels and wins over them: in LEVEL_FEED_CERILAC with
    // both flags set, message 11 is shown and not message 0.
    if (house.hasBabyBathed && house.hasSwimTube) {
        if (level == VC::LEVEL_DIAPER_AND_WASH_BABY) {
            house.ShowCompleteDialog();
        } else {
            VC::EnableCollider(house.tubePutObject.get(), true);
            VC::SetMessage(11);
            house.activatePath(23);
            house.SetMapPoint(21);
        }
    } else if (level == VC::LEVEL_FEED_CERILAC) {
        VC::SetMessage(0);
    } else if (level == VC::LEVEL_BRING_OUT_BABY_FROM_WM_SIMPLE) {
        VC::SetMessage(4);
        RendererOff(house.diapperCrib);
    } else if ((level == VC::LEVEL_WASH_BABY_AND_CLEAN_POOP || level == VC::LEVEL_WASH_BABY_AND_CLEAN_PEE) &&
               house.hasBabyBathed) {
        // The two cleaning levels share these steps and differ in the message, 6 for poop and 7
        // for pee.
        VC::SetMessage(level == VC::LEVEL_WASH_BABY_AND_CLEAN_POOP ? 6 : 7);
        RendererOff(house.diapperCrib);
        house.EnableGlow(44, false);
    } else if (level == VC::LEVEL_BABY_UNDER_TABLE) {
        house.OnInstructionComplete();
        house.EnableGlow(44, false);
    }
}
