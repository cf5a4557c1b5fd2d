/*
 * Turns a use of the pacifier into a held item and picks the next step from one flag, whether it
 * is washed. PickUpItem does nothing without a house controller or when something is already held.
 * Otherwise it hides this object, shows the copy in the hands, and sets path, map point and rings
 * for the cradle or the tap.
 */
#include "chapters/house/ChoosniPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/CountDownTimer.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(ChoosniPickup)

namespace {
using VC = VariableConstants;

constexpr int kPacifierGlow = 1;
constexpr int kPathToCradle = 7, kMapCradle = 1;
constexpr int kPathToTap = 1, kMapTap = 8;

}  // namespace

void ChoosniPickup::BindMethods(wm::MethodTable& t) { t.Add("HideAfter2Sec", &ChoosniPickup::HideAfter2Sec); }

void ChoosniPickup::visit(wm::FieldVisitor& v) { v.field("currentscale", currentscale); }

void ChoosniPickup::Start() { myTransform = transform(); }

void ChoosniPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || house->HasBabyItem) return;
    // Zero is the value that runs the tutorial; any other value skips both it and its timer.
    if (house->has_to_show_tutorial == 0) {
        house->SetCollidersForTutorials(true);
        house->PlayTutorial();
        if (auto* timer = CountDownTimer::Instance()) timer->PlayTimer();
    }
    PickupSounds::PickupAt(transform()->position());
    // CribPickup identifies the held item by this object's name, so the reference must stay set
    // while the object itself is hidden.
    house->BabyItem = gameObject();
    house->HasBabyItem = true;
    gameObject()->SetActive(false);
    SetShown(house->choosniHands, true);
    house->EnableGlow(kPacifierGlow, false);
    // A pacifier put down half washed keeps its half-clean look.
    if (!house->isWashed && house->choosniHands) VC::SetMateraial(house->choosniHands.get(), house->progress);
    VC::LogFBEvent(VC::level_1_events[1]);
    // The list comes from the scene and may be empty, hence the check before index 0.
    if (!house->level_1_colliders.empty()) SetShown(house->level_1_colliders[0], false);
    if (house->isWashed) {
        house->activatePath(kPathToCradle);
        house->SetMapPoint(kMapCradle);
        house->isWashable = false;
        SetShown(house->ringChoosni, false);
        if (house->currentLevel == VC::LEVEL_CHOOSNI_SIMPLE) house->LerpPlayerTowardsBaby();
    } else {
        house->activatePath(kPathToTap);
        house->SetMapPoint(kMapTap);
        // isWashable is set on the unwashed branch and cleared on the washed one, so a clean
        // pacifier is not offered for washing again.
        house->isWashable = true;
        SetShown(house->ringChoosni, false);
        SetShown(house->ringTapWater, true);
    }
    VC::SetMessage(1);
}

void ChoosniPickup::HideAfter2Sec() {
    gameObject()->SetActive(false);
    transform()->SetLocalScale(currentscale);
}
