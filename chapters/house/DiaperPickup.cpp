/*
 * Runs the diaper change as a set of stages kept in the shared ReferenceManager, because the worn,
 * clean and loose diapers are separate components. PickUpItem marks the object as held, then picks
 * a branch by the object's name; a use refused after that point clears HasBabyItem again. In a
 * change the worn diaper is pulled off, a clean one is taken from the drawer, and another use of
 * the worn one puts it on. isBabyNaked, hasBabyDiaper and isDiaperCleen tell these stages apart.
 */
#include "chapters/house/DiaperPickup.h"

#include <string>

#include "chapters/house/DiaperLook.h"
#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "services/AnalyticsManager.h"

WM_REGISTER_COMPONENT(DiaperPickup)

namespace {
using VC = VariableConstants;
using Obj = wm::Ref<wm::GameObject>;

constexpr int kBabyDiaperGlow = 5, kBinGlow = 13;
constexpr int kPathToBin = 4, kMapBin = 3;
constexpr int kPathToBaby = 7, kMapBaby = 1;
constexpr int kPathToWardrobe = 21, kMapWardrobe = 6;

bool Shown(const Obj& o) { return o && o->activeSelf(); }

// The level is raised by one in the event name: with level 1 stored, ":PullDiaper" goes out as
// "Chapter2:PullDiaper". Without an analytics instance nothing is sent.
void DesignEvent(const std::string& name) {
    if (auto* analytics = AnalyticsManager::Instance())
        analytics->DesignEvents("Chapter" + std::to_string(VC::CURRENT_STORY_LEVEL + 1) + name);
}

bool PowderLevel(int type) {
    return type == VC::LEVEL_DIAPER_AND_POWDER || type == VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES;
}

// The baby's own diaper stays on it (though unseen) in every level; only these change it.
bool DiaperLevel(int type) {
    return type == VC::LEVEL_DIAPER_CHANGE_SIMPLE || type == VC::LEVEL_DIAPER_AND_POWDER ||
           type == VC::LEVEL_DIAPER_AND_WASH_BABY || type == VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES;
}

// A clean diaper waits for the dirty one off the baby (in the simple change also in the bin)
// and for washed hands.
bool CleanDiaperAllowed(const ReferenceManager& house) {
    // Outside the simple change the bin does not count, so a powder level with washed hands and a
    // naked baby passes even while isThrownToBasket is false.
    const bool binDone = house.currentLevel != VC::LEVEL_DIAPER_CHANGE_SIMPLE || house.isThrownToBasket;
    return binDone && house.isHandWashed && house.isBabyNaked;
}
}  // namespace

void DiaperPickup::Start() { myTransform = transform(); }

void DiaperPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    // Another held item blocks the use, but hasBabyDiaper lets it through: a diaper in hand has to
    // reach the baby, and a clean one may be swapped for another.
    if (!house || (house->HasBabyItem && !house->hasBabyDiaper)) return;
    const std::string& name = gameObject()->name();
    // Tested before the sound and the held-item changes, so in other levels the worn diaper leaves
    // the state of the hands untouched.
    if (name == "DiapperCrib" && !DiaperLevel(house->currentLevel)) return;
    Sound();
    house->SetBabyItem(gameObject());
    house->HasBabyItem = true;
    if (name == "DiapperWithRb") return TakeLoose(*house);
    if (name == "DiapperCrib") return AtTheBaby(*house);
    if (!DiaperLook::IsCleanDiaper(name)) return;
    if (CleanDiaperAllowed(*house)) return TakeClean(*house);
    house->showErrorMsg();
    house->HasBabyItem = false;
}

void DiaperPickup::Sound() const { PickupSounds::PickupAt(transform()->position()); }

void DiaperPickup::TakeLoose(ReferenceManager& house) {
    SetShown(house.diapperHand, true);
    house.hasBabyDiaper = true;
    // The loose diaper is gone for good, unlike a clean one, which is only deactivated so that a
    // swap can show it again.
    Destroy(gameObject());
}

// Two states lead on from here: a dressed baby with no diaper in hand, and a naked baby with a
// clean diaper showing in the hand. A dirty diaper in hand fits neither, so it cannot be put back
// on.
void DiaperPickup::AtTheBaby(ReferenceManager& house) {
    if (!house.hasBabyDiaper && !house.isBabyNaked) return PullOff(house);
    if (Shown(house.diapperHand) && house.isDiaperCleen && house.isBabyNaked) return PutOn(house);
    house.HasBabyItem = false;
}

void DiaperPickup::PullOff(ReferenceManager& house) {
    house.isBabyNaked = true;
    SetShown(house.diapperHand, true);
    house.EnableGlow(kBinGlow, false);
    const bool simple = house.currentLevel == VC::LEVEL_DIAPER_CHANGE_SIMPLE;
    // For diapers 0 is the clean look and 1 the dirty one, the reverse of the values FeederLook
    // uses.
    VC::SetMateraial(house.diapperHand.get(), house.isDiaperCleen ? 0 : 1);
    // The simple change never sends the mother to wash: her hands stay clean.
    if (house.isDiaperCleen)
        house.SetHandsTexture(1);
    else if (!simple)
        house.SetHandsTexture(0);
    house.hasBabyDiaper = true;
    // Only the renderer goes off. The object stays active, so this same component can receive the
    // later use that puts the clean diaper on.
    DiaperLook::RendererOn(gameObject(), false);
    house.activatePath(kPathToBin);
    house.SetMapPoint(kMapBin);
    VC::SetMessage(1);
    if (!simple) return;
    VC::LogFBEvent(VC::level_2_events[0]);
    DesignEvent(":PullDiaper");
}

// The held and naked flags are cleared before the level is looked at, so the baby counts as
// dressed even when the level is not finished by this step.
void DiaperPickup::PutOn(ReferenceManager& house) {
    SetShown(house.diapperHand, false);
    house.hasBabyDiaper = false;
    house.isBabyNaked = false;
    DiaperLook::RendererOn(gameObject(), true);
    // TakeClean left the tint at alpha 0, so switching the renderer on would not make the diaper
    // visible by itself.
    DiaperLook::TintAlpha(house.diapperCrib.get(), 1);
    VC::SetMateraial(gameObject(), house.isDiaperCleen ? 0 : 1);
    house.HasBabyItem = false;
    // The simple and powder levels finish here only if the dirty diaper is in the bin too, and the
    // powder level also needs isPowderd. The clothes level does not read this value and goes on to
    // the wardrobe.
    const bool done = house.isDiaperCleen && house.isThrownToBasket;
    switch (house.currentLevel) {
        case VC::LEVEL_DIAPER_CHANGE_SIMPLE:
            if (!done) return;
            house.DisableGlow(kBabyDiaperGlow);
            house.SetBabyHappyAnim(true);
            return house.ShowCompleteDialog();
        case VC::LEVEL_DIAPER_AND_POWDER:
            if (done && house.isPowderd) house.ShowCompleteDialog();
            return;
        case VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES:
            house.SetMapPoint(kMapWardrobe);
            house.activatePath(kPathToWardrobe);
            VC::EnableCollider(gameObject(), false);
            return VC::SetMessage(3);
        default: return;
    }
}

// Leaves a clean diaper showing in the hand and the worn model active but invisible. Together with
// the naked baby required beforehand, that is the state in which AtTheBaby calls PutOn.
void DiaperPickup::TakeClean(ReferenceManager& house) {
    Sound();
    // A second clean diaper: the one held goes back to the drawer.
    if (house.hasBabyDiaper && house.isDiaperCleen)
        for (const Obj* diaper : {&house.diapper1, &house.diapper2, &house.diapper3}) SetShown(*diaper, true);
    // In the powder levels the powder leaves the hand to make room for the diaper, and its own
    // model returns with the collider off.
    if (PowderLevel(house.currentLevel)) {
        SetShown(house.powder, true);
        SetShown(house.powderHands, false);
        VC::EnableCollider(house.powder.get(), false);
    }
    SetShown(house.diapperHand, true);
    VC::SetMateraial(house.diapperHand.get(), 0);
    VC::EnableCollider(house.diapperCrib.get(), true);
    VC::EnableCollider(house.faceCollider.get(), false);
    VC::EnableCollider(house.diapperCollider.get(), true);
    SetShown(house.diapperCrib, true);
    DiaperLook::RendererOn(house.diapperCrib.get(), true);
    // The swap test above reads both of these flags, so they are set after it; set earlier, a
    // first take would look like a swap.
    house.hasBabyDiaper = true;
    house.isDiaperCleen = true;
    house.SetBabyItem(gameObject());
    house.HasBabyItem = true;
    // Has to follow the swap step, which may just have shown this very object again.
    gameObject()->SetActive(false);
    // The baby waits for the clean diaper: its model is there but not seen yet.
    DiaperLook::TintAlpha(house.diapperCrib.get(), 0);
    house.EnableGlow(kBabyDiaperGlow, false);
    house.SetMapPoint(kMapBaby);
    house.activatePath(kPathToBaby);
    switch (house.currentLevel) {
        case VC::LEVEL_DIAPER_CHANGE_SIMPLE:
            VC::SetMessage(3);
            VC::LogFBEvent(VC::level_2_events[4]);
            DesignEvent(":PickCleanDiaper");
            break;
        case VC::LEVEL_DIAPER_AND_POWDER: VC::SetMessage(6); break;
        case VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES:
            VC::SetMessage(2);
            SetShown(house.diapperCrib, true);
            // Here the renderer goes off on top of the see-through tint; PutOn undoes both.
            DiaperLook::RendererOn(house.diapperCrib.get(), false);
            break;
        default: break;
    }
    if (house.drawerAnim) house.drawerAnim->SetBool("isOpen", false);
}
