/*
 * Runs the diaper change as a chain of touches, with one component serving each diaper and the
 * object's name choosing its part. The worn diaper is pulled off, a clean one is taken from the
 * drawer, and a second touch at the baby puts it on. Progress is kept in the house manager's flags
 * (hasBabyDiaper, isBabyNaked, isDiaperCleen), so the order of touches matters more than which
 * object holds the script. Putting on the clean diaper may finish the level, depending on its
 * kind.
 */
#include "lowmem/DiaperPickupLED.h"

#include <string>

#include "chapters/house/DiaperLook.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "lowmem/ReferenceManagerLED.h"

namespace led {

WM_REGISTER_COMPONENT(DiaperPickupLED)

namespace {
using VC = VariableConstants;
using Obj = wm::Ref<wm::GameObject>;

bool Shown(const Obj& o) { return o && o->activeSelf(); }



// Washed hands and a naked baby are needed on each level; the bin must have been used first only
// on the simple diaper level.
bool CleanDiaperAllowed(const ReferenceManagerLED& house) {
    const bool binDone = house.currentLevel != VC::LEVEL_DIAPER_CHANGE_SIMPLE || house.isThrownToBasket;
    return binDone && house.isHandWashed && house.isBabyNaked;
}
}  // namespace

void DiaperPickupLED::visit(wm::FieldVisitor& v) { v.field("id", id); }

void DiaperPickupLED::Start() { myTransform = transform(); }

void DiaperPickupLED::PickUpItem() {
    ReferenceManagerLED* house = ReferenceManagerLED::Instance();
    // Another held item blocks the touch, but a held diaper does not, since it must still reach
    // the baby or be swapped at the drawer.
    if (!house || (house->HasBabyItem && !house->hasBabyDiaper)) return;
    ReferenceManagerLED::PickupSound(*transform());
    house->BabyItem = gameObject();
    house->HasBabyItem = true;
    const std::string& name = gameObject()->name();
    if (name == "DiapperWithRb") {
        SetShown(house->diapperHand, true);
        house->hasBabyDiaper = true;
        return Destroy(gameObject());
    }
    if (name == "DiapperCrib") return AtTheBaby(*house);
    if (!DiaperLook::IsCleanDiaper(name)) return;
    if (CleanDiaperAllowed(*house)) return TakeClean(*house);
    house->showErrorMsg();
    // HasBabyItem was set above before the outcome was known, so a refusal has to take it back or
    // later pickups would be blocked.
    house->HasBabyItem = false;
}

// Empty hands and a dressed baby mean pulling off; a clean diaper in hand and a naked baby mean
// putting on. Anything else, such as a dirty diaper held over a naked baby, only frees
// HasBabyItem.
void DiaperPickupLED::AtTheBaby(ReferenceManagerLED& house) {
    if (!house.hasBabyDiaper && !house.isBabyNaked) return PullOff(house);
    if (Shown(house.diapperHand) && house.isDiaperCleen && house.isBabyNaked) return PutOn(house);
    house.HasBabyItem = false;
}

void DiaperPickupLED::PullOff(ReferenceManagerLED& house) {
    house.isBabyNaked = true;
    SetShown(house.diapperHand, true);
    house.EnableGlow(13, false);
    // The two calls number the looks in opposite ways: a dirty diaper is material 1 with hands
    // texture 0, a clean one material 0 with hands texture 1. A clean one can come off here if it
    // was put on without finishing the level.
    VC::SetMateraial(house.diapperHand.get(), house.isDiaperCleen ? 0 : 1);
    house.SetHandsTexture(house.isDiaperCleen ? 1 : 0);
    house.hasBabyDiaper = true;
    DiaperLook::RendererOn(gameObject(), false);
    house.activatePath(4);
    house.SetMapPoint(3);
    house.SetMessage(1);
    if (house.currentLevel == VC::LEVEL_DIAPER_CHANGE_SIMPLE) VC::LogFBEvent("L2_RemovedDirtyDiaper");
}

void DiaperPickupLED::PutOn(ReferenceManagerLED& house) {
    SetShown(house.diapperHand, false);
    house.hasBabyDiaper = false;
    house.isBabyNaked = false;
    DiaperLook::RendererOn(gameObject(), true);
    // Undoes the zero alpha set when the clean diaper was taken; without it the worn diaper would
    // stay unseen.
    DiaperLook::TintAlpha(house.diapperCrib.get(), 1);
    VC::SetMateraial(gameObject(), house.isDiaperCleen ? 0 : 1);
    house.HasBabyItem = false;
    // On the powder level a clean diaper can be taken before the old one is in the bin, so the bin
    // is checked again here. If it was not used, the diaper goes on but no dialog appears.
    const bool done = house.isDiaperCleen && house.isThrownToBasket;
    switch (house.currentLevel) {
        case VC::LEVEL_DIAPER_CHANGE_SIMPLE:
            if (!done) return;
            house.DisableGlow(5);
            house.SetBabyHappyAnim(true);
            return house.ShowCompleteDialog();
        case VC::LEVEL_DIAPER_AND_POWDER:
            if (done && house.isPowderd) house.ShowCompleteDialog();
            return;
        case VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES:
            house.SetMapPoint(6);
            house.activatePath(21);
            VC::EnableCollider(gameObject(), false);
            return house.SetMessage(3);
        default: return;
    }
}

void DiaperPickupLED::TakeClean(ReferenceManagerLED& house) {
    ReferenceManagerLED::PickupSound(*transform());
    // A second clean diaper: the one held goes back to the drawer.
    if (house.hasBabyDiaper && house.isDiaperCleen)
        for (const Obj* diaper : {&house.diapper1, &house.diapper2, &house.diapper3}) SetShown(*diaper, true);
    SetShown(house.diapperHand, true);
    VC::SetMateraial(house.diapperHand.get(), 0);
    VC::EnableCollider(house.diapperCrib.get(), true);
    VC::EnableCollider(house.faceCollider.get(), false);
    VC::EnableCollider(house.diapperCollider.get(), true);
    SetShown(house.diapperCrib, true);
    // The model has to be active with its collider on so that the baby can be touched; only its
    // alpha, set to 0 below, keeps it out of sight.
    DiaperLook::RendererOn(house.diapperCrib.get(), true);
    house.hasBabyDiaper = true;
    house.isDiaperCleen = true;
    house.BabyItem = gameObject();
    gameObject()->SetActive(false);
    // The baby waits for the clean diaper: its model is there but not seen yet.
    DiaperLook::TintAlpha(house.diapperCrib.get(), 0);
    house.EnableGlow(5, false);
    house.SetMapPoint(1);
    house.activatePath(7);
    switch (house.currentLevel) {
        case VC::LEVEL_DIAPER_CHANGE_SIMPLE:
            house.SetMessage(4);
            VC::LogFBEvent("L2_PickedNewDiaper");
            break;
        case VC::LEVEL_DIAPER_AND_POWDER: house.SetMessage(6); break;
        case VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES:
            house.SetMessage(2);
            // On this level the renderer goes off as well; PutOn turns it back on.
            DiaperLook::RendererOn(house.diapperCrib.get(), false);
            break;
        default: break;
    }
    if (house.drawerAnim) house.drawerAnim->SetBool("isOpen", false);
}

}  // namespace led
