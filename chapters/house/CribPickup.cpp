/*
 * Decides what using the baby does, from the held item, the level type and the controller's chore
 * flags. PickUpItem splits on HasBabyItem: WithItem walks an ordered list of held items and stops
 * at the first match, while WithEmptyHands tries the lifts in turn until one accepts. The handlers
 * keep their state in the shared ReferenceManager, so a flag set by one chore opens the next, and
 * the order of the tests is part of the behaviour.
 */
#include "chapters/house/CribPickup.h"

#include "chapters/house/MsgArray.h"
#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/house/SoapPickup.h"
#include "chapters/house/TutorialManager.h"
#include "core/SetShown.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "player/Baby.h"
#include "player/GlowingMaterial_Setting.h"

WM_REGISTER_COMPONENT(CribPickup)

namespace {
using VC = VariableConstants;

constexpr int kBabyGlow = 2;
constexpr int kTutorialGiveStep = 4;
constexpr int kMapPram = 26;  // the pram waits by the front door

// A null reference counts as not shown, and the test reads the object's own active flag.
bool Shown(const wm::Ref<wm::GameObject>& object) {
    return object && object->activeSelf();
}

// Items are told apart by scene object name, so renaming such an object breaks its row in
// WithItem. BabyItem may still point at the last item after HasBabyItem is cleared, as
// GivePacifier leaves it, so ask this only while HasBabyItem is true.
bool Holds(const ReferenceManager& house, const char* name) {
    return house.BabyItem && house.BabyItem->name() == name;
}

bool IsLevel(const ReferenceManager& house, int type) {
    return house.currentLevel == type;
}

template <class T>
bool InRange(const std::vector<T>& list, int index) {
    // The negative test comes first because ids such as previousSelectedToyId use -1 for none.
    // Casting the size to int keeps the comparison signed.
    return index >= 0 && index < static_cast<int>(list.size());
}

void ShowAt(const std::vector<wm::Ref<wm::GameObject>>& list, int index, bool shown) {
    // An index outside the list is ignored, so callers can pass an id without checking it.
    if (InRange(list, index)) SetShown(list[static_cast<size_t>(index)], shown);
}

Baby* BabyOf(const ReferenceManager& house) {
    return house.baby ? house.baby->GetComponent<Baby>() : nullptr;
}

void Carry(ReferenceManager& house, const wm::Ref<wm::GameObject>& what) {
    // The flag and the reference are set together: PickUpItem reads the flag and Holds reads the
    // reference. After a lift the next use of the baby therefore goes to WithItem.
    house.HasBabyItem = true;
    house.BabyItem = what;
}

void MapAtTub(ReferenceManager& house) {
    // The target is the tub's current position rather than a numbered map point, and it stays
    // unchanged if the scene has no tub.
    if (house.swimtube_tub) house.SetMapPoint(house.swimtube_tub->transform()->position());
}

void DisableSkin(const wm::Ref<wm::GameObject>& object) {
    if (!object) return;
    // Only the renderer is switched off; the object stays active.
    if (auto* skin = object->GetComponent<wm::SkinnedMeshRenderer>()) skin->SetEnabled(false);
}

// The main texture of the outfit `clothes` on material `slot` of `target`'s renderer.
void PutOutfitOn(const wm::Ref<wm::GameObject>& clothes, wm::GameObject* target, size_t slot) {
    auto* from = clothes ? clothes->GetComponent<wm::Renderer>() : nullptr;
    auto* to = target ? target->GetComponent<wm::Renderer>() : nullptr;
    // The texture is read from the outfit's shared material, so a missing renderer or material on
    // either side leaves the target as it was.
    if (!from || !to || !from->sharedMaterial()) return;
    const auto& materials = to->materials();
    if (slot < materials.size() && materials[slot])
        materials[slot]->SetMainTexture(from->sharedMaterial()->mainTexture());
}

// The chosen outfit's look on both dress models and on the outfit in hand; an outfit id the
// scene has no clothes for leaves the looks as they are.
void DressLook(const ReferenceManager& house) {
    const int outfit = house.clothes_id;
    if (!InRange(house.babyClothes, outfit)) return;
    const auto& clothes = house.babyClothes[static_cast<size_t>(outfit)];
    // Slot 1 is the clothing on both dress models. A model with a single material fails the size
    // check in PutOutfitOn and keeps its look.
    PutOutfitOn(clothes, house.babyDressObject.get(), 1);
    PutOutfitOn(clothes, house.babyDressObject2.get(), 1);
    if (!InRange(house.clothesHand, outfit) || !house.clothesHand[static_cast<size_t>(outfit)])
        return;
    wm::Transform* hand = house.clothesHand[static_cast<size_t>(outfit)]->transform();
    // The hand outfit carries its renderer on the first child and uses slot 0, the same child
    // whose texture ClothPickup sets.
    if (hand->childCount() > 0) PutOutfitOn(clothes, hand->GetChild(0)->gameObject(), 0);
}
}  // namespace

void CribPickup::visit(wm::FieldVisitor& v) {
    v.field("cribChoosni", cribChoosni);
    v.field("cribFeeder", cribFeeder);
}

void CribPickup::Start() {
    myTransform = transform();
}

void CribPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    // Full hands never reach the lifts, so the baby can't be picked up while an item is held.
    if (house->HasBabyItem) return WithItem(*house);
    WithEmptyHands(*house);
}

void CribPickup::PickupSound() const {
    PickupSounds::PickupAt(transform()->position());
}

void CribPickup::ErrorClip() const {
    PickupSounds::ErrorAt(transform()->position());
}

// ---- with something in hand -------------------------------------------------------------------

void CribPickup::WithItem(ReferenceManager& house) {
    if (VC::current_level_id <= 3) house.DisableGlow(kBabyGlow);
    const bool toyLevel = IsLevel(house, VC::LEVEL_GIVE_TOYS_TO_BABY_CRAWLING) ||
                          IsLevel(house, VC::LEVEL_FIND_TOY_SIMPLE);
    // From here the first match returns. The plate comes before the toy test, and the toy test
    // relies on the level and isToy rather than on the held item's name.
    if (Holds(house, "kitchen_PlateAndSpoon")) return PutPlateOnChair(house);
    if (toyLevel && house.isToy) return GiveToy(house);
    if (Holds(house, "Feeder")) return GiveFeeder(house);
    if (Holds(house, "Choosni")) return GivePacifier(house);
    if (Holds(house, "Powder")) return GivePowder(house);
    if (Holds(house, "drops")) {
        PickupSound();
        house.HideCFCanvas();
        return house.StartDropsAnim();
    }
    if (SoapPickup::Held(house)) {
        PickupSound();
        return house.StartSoapAnim();
    }
    // Once the favourite sound has been played, the phone no longer matches here and falls through
    // to the rows below.
    if (Holds(house, "MusicPhone") && !house.isFavSoundPlayed) {
        house.DisableGlow(kBabyGlow);
        return house.PlayMusicAnim();  // the music chore plays its own sounds
    }
    if (Holds(house, "shampoo")) return GiveShampoo(house);
    if (Holds(house, "Shower")) {
        PickupSound();
        return house.StartShowerAnim();
    }
    if (Holds(house, "room_napkin")) return PutOnNapkin(house);
    if (Holds(house, "handSpoon")) return GiveSpoon(house);
    // Until an outfit has been taken, any item not matched above ends here, and CoverWithBlanket
    // ignores all but the blanket. The dressing row and the error clip are reached only when
    // hasBabyClothes is set.
    if (!house.hasBabyClothes) return CoverWithBlanket(house);
    if (Holds(house, "Clothes1") || Holds(house, "Clothes2")) return Dress(house);
    ErrorClip();
}

void CribPickup::PutPlateOnChair(ReferenceManager& house) {
    PickupSound();
    house.EnableGlow(43, true);
    SetShown(house.catleChair, true);
    SetShown(house.catleHand, false);
    house.PlayPickupAnimation(false);
    SetShown(house.cerlacMatPlateChair, true);
    // GiveSpoon requires this flag, so the baby can't be fed before the plate is on the chair.
    house.hasBabyCatle = true;
    if (house.cerlacMatPlateChair)
        house.cerlacMatPlateChair->transform()->SetLocalScale(house.chair_plate_cerilac_mat_scale);
    SetShown(house.spoonPlateHand, true);
    SetShown(house.spoonPlate, false);
    // HasBabyItem is left true on purpose of this swap: the hands go from plate to spoon without
    // being empty in between.
    house.BabyItem = house.spoonPlateHand;  // the spoon stays in hand
    VC::SetMessage(6);
}

void CribPickup::GiveToy(ReferenceManager& house) {
    // A wrong toy is refused before anything changes, so it stays in the hand and can be
    // exchanged.
    if (house.selectedToyId != house.RequiredToyId) return RefuseToy(house);
    PickupSound();
    house.isToy = false;
    // The old toy is hidden before the new one is shown. If toy 2 was given and now toy 4 is,
    // babyToys[2] goes off and babyToys[4] comes on; if the same toy is given twice, it still ends
    // up shown. On the first gift the previous id is -1 and nothing is hidden.
    if (house.previousSelectedToyId != -1)
        ShowAt(house.babyToys, house.previousSelectedToyId, false);
    ShowAt(house.handToys, house.selectedToyId, false);
    ShowAt(house.babyToys, house.selectedToyId, true);
    house.previousSelectedToyId = house.selectedToyId;
    if (IsLevel(house, VC::LEVEL_GIVE_TOYS_TO_BABY_CRAWLING))
        StopCrawlForGood(house);
    else if (Baby* baby = BabyOf(house))
        baby->SetBabyHappyAnim(true);
    house.ShowCompleteDialog();
}

// The instruction goes back to the first step, naming the toy the baby wants.
void CribPickup::RefuseToy(ReferenceManager& house) {
    PickupSounds::ErrorClick();
    auto* texts = MsgArray::Instance();
    // The text is replaced only if the label, the message table, a row for this level and its
    // first entry all exist; the error message below appears either way.
    if (house.currentTaskMsg && texts && InRange(texts->taskMsgList, house.currentLevel) &&
        !texts->taskMsgList[static_cast<size_t>(house.currentLevel)].empty())
        house.currentTaskMsg->text = texts->WithToyName(
            texts->taskMsgList[static_cast<size_t>(house.currentLevel)][0], house.RequiredToyId);
    house.showErrorMsg();
}

// The baby sits with its toy and keeps turning towards the mother; no crawl is left pending.
void CribPickup::StopCrawlForGood(ReferenceManager& house) {
    ReferenceManager::is_baby_crawling = false;
    // The agent is disabled so that navigation no longer moves the baby while it sits.
    if (house.baby)
        if (auto* agent = house.baby->GetComponent<wm::NavMeshAgent>()) agent->SetEnabled(false);
    Baby* baby = BabyOf(house);
    SoundsManager* sounds = SoundsManager::Instance();
    if (baby) baby->SetBabySitIdleAnim(true);
    if (sounds) sounds->StopPreviousSound();
    if (baby) {
        baby->SetBabySitHappyAnim(true);
        // A StartCrawling call may already be scheduled, and it would set the baby crawling again
        // after this method had stopped it.
        baby->CancelInvoke("StartCrawling");
    }
    if (sounds) sounds->StopMSound();
    if (baby) baby->has_to_change_baby_direction = true;
}

void CribPickup::GiveFeeder(ReferenceManager& house) {
    // Washing is checked before milk: an unwashed feeder gets the first message even if it has
    // milk, and a washed one without milk gets the second. In both cases the feeder stays in hand.
    if (!house.isWashed || !house.isMilkAdded) {
        PickupSounds::ErrorClick();
        return house.isWashed ? house.showErrorMsg2() : house.showErrorMsg();
    }
    PickupSound();
    SetShown(house.feederHands, false);
    SetShown(cribFeeder, true);
    house.HasBabyItem = false;
    if (cribFeeder) {
        wm::Transform* feeder = cribFeeder->transform();
        // The loop stops at two children or at the feeder's child count, whichever is smaller, so
        // a feeder with one child is handled too.
        for (int i = 0; i < 2 && i < feeder->childCount(); ++i)
            VC::SetMateraial(feeder->GetChild(i)->gameObject(), 1);
    }
    house.SetBabyDrinkingMilkAnim(true);
    // The simple level ends here. The feeder and blanket level goes on below, and any other level
    // stops after the drinking animation.
    if (IsLevel(house, VC::LEVEL_FEEDER_SIMPLE)) return house.ShowCompleteDialog();
    if (!IsLevel(house, VC::LEVEL_FEEDER_AND_BLANKET_TV)) return;
    // CoverWithBlanket checks this flag, so the milk has to come before the blanket.
    house.hasGivenMilk = true;
    VC::EnableCollider(house.roomBlanket.get(), true);
    VC::SetMessage(7);
    SetShown(house.diapperCrib2, false);
    DisableSkin(house.diapperCrib2);
    house.activatePath(21);
    house.SetMapPoint(6);
}

void CribPickup::GivePacifier(ReferenceManager& house) {
    if (!house.isWashed) return house.showErrorMsg();  // no sound: the dialog says it
    PickupSound();
    // The tutorial moves on only if it is enabled, with 0 as the enabling value, and is waiting at
    // step 4. At any other step, giving the pacifier leaves it where it is.
    if (auto* tutorial = TutorialManager::Instance();
        house.has_to_show_tutorial == 0 && tutorial &&
        tutorial->Tutorial_Counter == kTutorialGiveStep)
        tutorial->PlayTutorial();
    SetShown(house.choosniHands, false);
    SetShown(cribChoosni, true);
    house.SetBabyDrinkingMilkAnim(true);
    house.ShowCompleteDialog();
    house.HasBabyItem = false;
    // All of the level's use points are closed, not just the current one, and the glow is removed
    // from each point that has one. Empty entries in the list are skipped.
    for (auto& point : house.level_1_colliders) {
        if (!point) continue;
        point->SetActive(false);
        if (auto* glow = point->GetComponent<GlowingMaterial_Setting>()) glow->Remove_Glowing();
    }
}

void CribPickup::GivePowder(ReferenceManager& house) {
    // The name alone is not enough: the powder model in the hands must also be visible, otherwise
    // the use counts as an error.
    if (!Shown(house.powderHands)) return ErrorClip();
    PickupSound();
    SetShown(house.ProgressPanel, true);
    house.HideCFCanvas();
    house.startPowderAnim();
}

void CribPickup::GiveShampoo(ReferenceManager& house) {
    PickupSound();
    if (house.babyAnimWashroom) house.babyAnimWashroom->SetBool("isIdle2", true);
    house.StartShampooAnim();
}

void CribPickup::PutOnNapkin(ReferenceManager& house) {
    PickupSound();
    SetShown(house.napkinBabyChair, true);
    SetShown(house.napkinHand, false);
    // The hands are freed here because the next target, the fridge, is enabled a few lines below.
    house.HasBabyItem = false;
    house.hasBabyNapkin = true;
    house.SetMapPoint(9);
    house.activatePath(27);
    house.EnableGlow(27, true);
    VC::SetMessage(3);
    VC::EnableCollider(house.fridgeObject.get(), true);
}

void CribPickup::GiveSpoon(ReferenceManager& house) {
    // Both earlier steps are needed, the cereal poured into the plate and the plate set on the
    // chair. They are separate flags, so either one missing gives the error clip.
    if (!house.hasPouredCerilacInPlate || !house.hasBabyCatle) return ErrorClip();
    house.DisableGlow(43);
    PickupSound();
    house.PlayFeedingAnim();
}

// Only a blanket in hand covers the baby: a second use with the TV remote in hand would
// otherwise drop the remote and leave the level with no way to the TV.
void CribPickup::CoverWithBlanket(ReferenceManager& house) {
    const bool watchTv = IsLevel(house, VC::LEVEL_Watch_TV);
    // Each failed condition returns without a sound. handBlanket is hidden on success, so a second
    // use fails the last test.
    if ((!watchTv && !IsLevel(house, VC::LEVEL_FEEDER_AND_BLANKET_TV)) || !house.hasGivenMilk ||
        !Shown(house.handBlanket))
        return;
    PickupSound();
    SetShown(house.babyBlanket, true);
    SetShown(house.handBlanket, false);
    house.SetBabySleepAnim(true);
    // The feeder and blanket level is finished at this point. The TV level continues: the hands
    // are emptied and the remote's collider is enabled for the next step.
    if (!watchTv) return house.ShowCompleteDialog();
    house.HasBabyItem = false;
    VC::EnableCollider(house.remote_tv_room.get(), true);
    house.EnableGlow(10, true);
    house.SetMapPoint(14);
    house.activatePath(45);
    VC::SetMessage(2);
}

void CribPickup::Dress(ReferenceManager& house) {
    PickupSound();
    // The textures are set before the dress models are shown, so they don't appear in an earlier
    // outfit.
    DressLook(house);
    SetShown(house.babyDressObject, true);
    SetShown(house.babyDressObject2, true);
    SetShown(house.baby_body, false);
    // The diapers lose only their skin renderer, so whatever else sits on those objects stays
    // active under the clothes.
    DisableSkin(house.diapperCrib);
    DisableSkin(house.diapperCrib2);
    for (auto& hand : house.clothesHand) SetShown(hand, false);
    // The chosen outfit is stored before the level completes, so later code can read it from the
    // preferences.
    wm::PlayerPrefs::SetInt(VC::CLOTHES_ID, house.clothes_id);
    house.ShowCompleteDialog();
}

// ---- with empty hands -------------------------------------------------------------------------

void CribPickup::WithEmptyHands(ReferenceManager& house) {
    // The chain stops at the first lift that returns true, so at most one runs per use. Each lift
    // tests its conditions before changing anything, which lets a refusal pass cleanly to the
    // next. Where two could match, the earlier wins: in the pee level LiftForBath goes ahead of
    // LiftForPeeBath once its own flags are set.
    if (LiftForBath(house) || LiftOutOfTub(house) || LiftForFeeding(house) ||
        LiftToFillingTub(house) || LiftForPeeBath(house) || LiftForPram(house))
        return;
    PickupSounds::ErrorClick();
}

bool CribPickup::LiftForBath(ReferenceManager& house) {
    // The laundry, the hand washing and the swim tube must all be done. The hasBabyBathed test
    // keeps this lift apart from LiftOutOfTub, which needs the opposite value.
    if (!house.isThrownToBasket || !house.isHandWashed || !house.hasSwimTube || house.isBabyInTub ||
        house.hasBabyBathed)
        return false;
    PickupSound();
    VC::EnableCollider(house.shampooWashroom.get(), false);
    SetShown(house.babyHand, true);
    SetShown(house.babyHandDiaper, false);
    // The cradle and washroom models are both hidden, so the baby in the hands is the one left of
    // the three.
    SetShown(house.baby, false);
    SetShown(house.babyWashRooom, false);
    house.hasBabyInHands = true;
    VC::EnableCollider(house.babyMatrix.get(), true);
    Carry(house, house.baby);
    MapAtTub(house);
    house.EnableGlow(52, true);
    house.activatePath(23);
    house.PlayPickupAnimation(true);
    if (IsLevel(house, VC::LEVEL_DIAPER_AND_WASH_BABY)) SetShown(house.baby_bad_hair_hand, true);
    // The tub can be used as a target only with its collider on, so it is enabled once the baby is
    // in the hands.
    VC::EnableCollider(house.tub.get(), true);
    return true;
}

bool CribPickup::LiftOutOfTub(ReferenceManager& house) {
    if (!house.hasBabyBathed || !house.isBabyInTub) return false;
    PickupSound();
    SetShown(house.babyHand, true);
    SetShown(house.baby, false);
    SetShown(house.babyWashRooom, false);
    house.hasBabyInHands = true;
    house.HasBabyItem = true;
    VC::EnableCollider(house.babyMatrix.get(), true);
    SetShown(house.babyHandDiaper, false);
    SetShown(house.soapHand, false);
    // Clearing this makes the lift's own condition false, so it can't run again for the same bath.
    house.isBabyInTub = false;
    house.PlayPickupAnimation(true);
    house.activatePath(19);
    house.SetMapPoint(1);
    house.BabyItem = house.babyWashRooom;
    // Several levels share this lift but number their steps differently, so the same moment is
    // message 11, 5 or 6. A level outside these three keeps its current message.
    if (IsLevel(house, VC::LEVEL_DIAPER_AND_WASH_BABY)) VC::SetMessage(11);
    if (IsLevel(house, VC::LEVEL_WASH_BABY_AND_CLEAN_POOP)) VC::SetMessage(5);
    if (IsLevel(house, VC::LEVEL_WASH_BABY_AND_CLEAN_PEE)) VC::SetMessage(6);
    return true;
}

bool CribPickup::LiftForFeeding(ReferenceManager& house) {
    // The lift is limited to the stretch before the chair: once the baby is seated or has been
    // fed, it refuses.
    if (!IsLevel(house, VC::LEVEL_FEED_CERILAC) || house.isBabyInChair || house.hasFeeded)
        return false;
    PickupSound();
    house.SetBabyCryAnim(false);
    SetShown(house.babyHand, true);
    SetShown(house.baby, false);
    SetShown(house.tubeBabyHand, false);
    house.hasBabyInHands = true;
    // The diapered model is shown here, whereas the bath lifts hide it.
    SetShown(house.babyHandDiaper, true);
    VC::EnableCollider(house.babyMatrix.get(), true);
    Carry(house, house.baby);
    house.SetMapPoint(5);
    house.activatePath(18);
    house.PlayPickupAnimation(true);
    house.EnableGlow(42, true);
    return true;
}

// The poop level's baby goes to the tub only once the tub has started filling.
bool CribPickup::LiftToFillingTub(ReferenceManager& house) {
    // Filling need not be complete: either startTubFilling or isTubFilled is enough. The remaining
    // flags rule out a baby already held, in the tub or bathed.
    if (!IsLevel(house, VC::LEVEL_WASH_BABY_AND_CLEAN_POOP) || house.hasBabyInHands ||
        house.isBabyInTub || house.hasBabyBathed || !(house.startTubFilling || house.isTubFilled))
        return false;
    PickupSound();
    SetShown(house.babyWashRooom2, false);
    house.hasBabyInHands = true;
    SetShown(house.babyHand, true);
    house.PlayPickupAnimation(true);
    SetShown(house.babyHandDiaper, false);
    house.activatePath(29);
    VC::EnableCollider(house.tub.get(), true);
    MapAtTub(house);
    house.EnableGlow(52, true);
    // The held reference is the second washroom model, the one just hidden, and not house.baby as
    // in the other lifts to the tub.
    Carry(house, house.babyWashRooom2);
    VC::SetMessage(1);
    return true;
}

bool CribPickup::LiftForPeeBath(ReferenceManager& house) {
    if (!IsLevel(house, VC::LEVEL_WASH_BABY_AND_CLEAN_PEE) || house.hasBabyBathed ||
        house.isBabyInTub)
        return false;
    PickupSound();
    // The baby is moved to the cradle first, then hidden while the model in the hands takes its
    // place.
    house.MoveBabytoCradle();
    SetShown(house.baby, false);
    house.hasBabyInHands = true;
    SetShown(house.babyHand, true);
    house.PlayPickupAnimation(true);
    SetShown(house.babyHandDiaper, false);
    MapAtTub(house);
    house.activatePath(23);
    house.EnableGlow(52, true);
    Carry(house, house.baby);
    VC::SetMessage(2);
    return true;
}

bool CribPickup::LiftForPram(ReferenceManager& house) {
    // has_baby_in_pram ends this lift, so a baby already in the pram is not taken out again and
    // the use falls through to the error click.
    if (!IsLevel(house, VC::LEVEL_PRAM_BABY) || house.has_baby_in_pram) return false;
    PickupSound();
    if (Baby* baby = BabyOf(house)) baby->SetBabyCryAnim(false);
    SetShown(house.baby, false);
    house.hasBabyInHands = true;
    SetShown(house.babyHand, true);
    house.PlayPickupAnimation(true);
    house.SetMapPoint(kMapPram);
    house.activatePath(54);
    // The baby becomes the held item only after the hand model, map point and path are set; from
    // then on PickUpItem takes the WithItem route.
    Carry(house, house.baby);
    VC::SetMessage(1);
    return true;
}
