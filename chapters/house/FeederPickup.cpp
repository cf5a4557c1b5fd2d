/*
 * Carries the feeder through washing, filling and taking, with its stage kept in the shared
 * ReferenceManager. Empty hands take the feeder at once. With "milk_pickup" held, PickUpItem tests
 * isWashed, isMilkAdded and isFeederCoverOffed in that order to refuse, pour, close the cover or
 * take the feeder. isMilkAdded and isAddingMilk are read here but not set, so the pouring has to
 * change them between two uses.
 */
#include "chapters/house/FeederPickup.h"

#include <string>

#include "chapters/house/FeederLook.h"
#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "services/AnalyticsManager.h"

WM_REGISTER_COMPONENT(FeederPickup)

namespace {
using VC = VariableConstants;

constexpr int kFeederGlow = 1, kBabyGlow = 2, kMilkGlow = 7, kCoverGlow = 9;
constexpr int kPathToTap = 1, kMapTap = 8, kPathToBaby = 2, kMapCradle = 1;

// With level 3 stored, ":FeederPicked" goes out as "Chapter4:FeederPicked".
void DesignEvent(const std::string& event) {
    if (auto* analytics = AnalyticsManager::Instance())
        analytics->DesignEvents("Chapter" + std::to_string(VC::CURRENT_STORY_LEVEL + 1) + event);
}

// The milk pack goes back to its shelf.
void ShelveMilk(ReferenceManager& house) {
    SetShown(house.milkHand, false);
    SetShown(house.milkKitchen, true);
}
}  // namespace

void FeederPickup::visit(wm::FieldVisitor& v) {
    v.field("cover1", cover1);
    v.field("cover2", cover2);
    v.field("botle", botle);
    v.field("removeOnUse", removeOnUse);
}

void FeederPickup::Start() { SetShown(cover2, false); }

void FeederPickup::OnEnable() {
    ReferenceManager* house = ReferenceManager::Instance();
    // Without a controller the feeder counts as unwashed and gets the dirty look.
    const bool washed = house && house->isWashed;
    if (washed) SetShown(botle, true);
    FeederLook::Set(botle, washed);
    if (!HasCovers()) return;
    FeederLook::Set(cover1, washed);
    FeederLook::Set(cover2, washed);
    // Only a dirty feeder gets its closed cover forced back on; a washed one keeps cover1 shown or
    // hidden as it was.
    if (!washed) SetShown(cover1, true);
    SetShown(cover2, false);
}

void FeederPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    if (!house->HasBabyItem) return TakeDirty(*house);
    if (!house->BabyItem || house->BabyItem->name() != "milk_pickup") return;
    if (!house->isWashed) return RefuseDirty(*house);
    if (!house->isMilkAdded) {
        // A second start while the milk pours would pour it twice.
        if (!house->isAddingMilk) OpenForMilk(*house);
        return;
    }
    if (house->isFeederCoverOffed) return CloseCover(*house);
    TakeReady(*house);
}

void FeederPickup::TakeDirty(ReferenceManager& house) {
    PickupSounds::PickupAt(transform()->position());
    house.BabyItem = gameObject();
    house.HasBabyItem = true;
    if (!removeOnUse) return;
    house.EnableGlow(kFeederGlow, false);
    Hold(house);
    house.activatePath(kPathToTap);
    VC::SetMessage(1);
    house.SetMapPoint(kMapTap);
    house.isWashable = true;
    if (house.currentLevel == VC::LEVEL_FEEDER_SIMPLE) VC::LogFBEvent(VC::level_4_events[0]);
    DesignEvent(":DirtyFeederPicked");
}

// HasBabyItem needs no change here: this branch is reached with the milk pack held, so it is
// already true.
void FeederPickup::RefuseDirty(ReferenceManager& house) {
    house.showErrorMsg();
    // The hand shows the dirty feeder now, so it is the held item and goes to the tap.
    house.BabyItem = gameObject();
    house.isWashable = true;
    Hold(house);
    ShelveMilk(house);
}

void FeederPickup::OpenForMilk(ReferenceManager& house) {
    PickupSounds::PickupAt(transform()->position());
    // Set before the pouring starts, so that once isMilkAdded holds, the next use goes to
    // CloseCover and not straight to TakeReady.
    house.isFeederCoverOffed = true;
    // A feeder lacking either cover skips the cover change and its glow, but still gets the milk.
    if (HasCovers()) {
        SetShown(cover1, false);
        SetShown(cover2, true);
        SetShown(botle, true);
        house.EnableGlow(kCoverGlow, false);
    }
    house.DisableGlow(kMilkGlow);
    house.StartMilkAnim();
}

void FeederPickup::CloseCover(ReferenceManager& house) {
    PickupSounds::PickupAt(transform()->position());
    SetShown(cover2, false);
    SetShown(cover1, true);
    SetShown(botle, true);
    house.isFeederCoverOffed = false;
    VC::SetMessage(5);
    // The milk model leaves the hand, yet BabyItem is not changed. The next use relies on that: it
    // has to pass the "milk_pickup" name test to reach TakeReady.
    ShelveMilk(house);
    house.EnableGlow(kMilkGlow, false);
    if (house.currentLevel == VC::LEVEL_FEEDER_SIMPLE) VC::LogFBEvent(VC::level_4_events[2]);
    DesignEvent(":FeederPicked");
}

void FeederPickup::TakeReady(ReferenceManager& house) {
    PickupSounds::PickupAt(transform()->position());
    house.BabyItem = gameObject();
    house.HasBabyItem = true;
    Hold(house);
    house.EnableGlow(kBabyGlow, false);
    house.activatePath(kPathToBaby);
    house.SetMapPoint(kMapCradle);
    VC::SetMessage(6);
}

// Takes the feeder into the hand, its hand model looking as washed as it is.
void FeederPickup::Hold(ReferenceManager& house) {
    // Hiding the object also means that its next activation runs OnEnable, which refreshes the
    // look from isWashed.
    gameObject()->SetActive(false);
    SetShown(house.feederHands, true);
    FeederLook::SetChildren(house.feederHands, house.isWashed);
}
