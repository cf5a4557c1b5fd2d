/*
 * Decides what a touch on the crib does, from what the house manager says is in hand. On the two
 * toy levels a held toy is tried first; then the pacifier and the music phone are told apart by
 * the held object's name. A right toy or a washed pacifier ends with the complete dialog, while a
 * wrong toy or an unwashed pacifier gets an error message.
 */
#include "lowmem/CribPickupLED.h"

#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "lowmem/ReferenceManagerLED.h"
#include "player/Baby.h"

namespace led {

WM_REGISTER_COMPONENT(CribPickupLED)

namespace {
using VC = VariableConstants;
using Obj = wm::Ref<wm::GameObject>;

// An index outside the list is ignored, so a toy id with no matching model changes nothing.
void ShowAt(const std::vector<Obj>& list, int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(list.size())) SetShown(list[static_cast<size_t>(index)], shown);
}

bool Holds(const ReferenceManagerLED& house, const char* name) {
    return house.BabyItem && house.BabyItem->name() == name;
}
}  // namespace

void CribPickupLED::visit(wm::FieldVisitor& v) {
    v.field("id", id);
    v.field("cribChoosni", cribChoosni);
}

void CribPickupLED::Start() { myTransform = transform(); }

void CribPickupLED::PickUpItem() {
    ReferenceManagerLED* house = ReferenceManagerLED::Instance();
    if (!house || !house->HasBabyItem) return;
    if (VC::current_level_id <= 3) house->DisableGlow(2);
    const bool toyLevel =
        house->currentLevel == VC::LEVEL_FIND_TOY_SIMPLE || house->currentLevel == VC::LEVEL_GIVE_TOYS_TO_BABY_CRAWLING;
    if (toyLevel && house->isToy) return GiveToy(*house);
    if (Holds(*house, "Choosni")) return house->isWashed ? GivePacifier(*house) : house->showErrorMsg();
    if (Holds(*house, "MusicPhone") && !house->isFavSoundPlayed) {
        ReferenceManagerLED::PickupSound(*transform());
        house->DisableGlow(2);
        house->PlayMusicAnim();
    }
}

void CribPickupLED::GiveToy(ReferenceManagerLED& house) {
    // A wrong toy leaves isToy and the hand model as they are, so the crib can be tried again.
    if (house.selectedToyId != house.RequiredToyId) {
        house.SetMessage(0);
        return house.showErrorMsg();
    }
    ReferenceManagerLED::PickupSound(*transform());
    house.isToy = false;
    // -1 means no toy was given yet. With toy 2 given earlier and 4 in hand, 2 leaves the baby, 4
    // leaves the hand and 4 appears by the baby.
    if (house.previousSelectedToyId != -1) ShowAt(house.babyToys, house.previousSelectedToyId, false);
    ShowAt(house.handToys, house.selectedToyId, false);
    ShowAt(house.babyToys, house.selectedToyId, true);
    house.previousSelectedToyId = house.selectedToyId;
    house.SetBabyHappyAnim(true);
    house.ShowCompleteDialog();
}

void CribPickupLED::GivePacifier(ReferenceManagerLED& house) {
    ReferenceManagerLED::PickupSound(*transform());
    SetShown(house.choosniHands, false);
    SetShown(cribChoosni, true);
    house.SetBabyDrinkingMilkAnim(true);
    house.ShowCompleteDialog();
    house.HasBabyItem = false;
    for (const Obj& point : house.level_1_colliders) {
        SetShown(point, false);
        house.DisableGlow(32);
    }
}

}  // namespace led
