// The neutral state every house level starts from: props hidden or back in their rooms,
// colliders back to their defaults, the baby in the cradle, the kid away, every chore flag
// cleared, guidance and the play screen idle. The set-ups then change only what they need.

#include "chapters/house/EnvironmentManager.h"
#include "chapters/house/MomHouseInOutTrigger.h"
#include "chapters/house/OpenOven.h"
#include "chapters/house/OpenWardrobe.h"
#include "chapters/house/ReferenceManager.h"
#include "core/CountDownTimer.h"
#include "core/Kid.h"
#include "core/SetShown.h"
#include "core/SetUsable.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "player/Baby.h"
#include "player/FPSPlayer.h"
#include "player/HandCameraSettings.h"
#include "player/rig/SmoothMouseLook.h"
#include "services/AdManager_Intersititial.h"
#include "services/HouseAdServerData.h"

namespace {
using VC = VariableConstants;
using Obj = wm::Ref<wm::GameObject>;

// Accepts null, so the result of a component lookup can be passed in directly.
void SetOpen(wm::Animator* animator, bool open) {
    if (animator) animator->SetBool("isOpen", open);
}

void Stop(wm::AudioSource* source) {
    if (source) source->Stop();
}
}  // namespace

// Expects currentLevel to be set already, since the mini map depends on it. Level set-ups must
// come after this call, or their changes would be wiped. The singletons it uses may be missing,
// and their steps are then skipped.
void ReferenceManager::ResetAllObjects() {
    auto* sounds = SoundsManager::Instance();
    if (sounds) sounds->SetValume(false);
    auto* env = EnvironmentManager::Instance();

    // Guidance and the play screen.
    for (int& id : previousLevelPathIds) {
        // A slot of -1 holds no path. The id is also checked against the list's size, so one kept
        // from a longer list is ignored; the loop works on references, which is how the -1 below
        // lands in the slot itself.
        if (id >= 0 && id < static_cast<int>(levelPaths.size()) && levelPaths[static_cast<size_t>(id)])
            levelPaths[static_cast<size_t>(id)]->SetActive(false);
        id = -1;
    }
    SetShown(levelPaths, false);
    SetShown(level_1_colliders, false);
    SetShown({&footSteps, &hintButton, &ringChoosni, &ringTapWater, &ProgressPanel, &healthProgress, &poopProgress,
              &currenTaskContent, &PauseMenu, &ratingDialog, &timesUpDialog, &not_pad_dialog, &clothesDialog,
              &particlesCamera, &canvas_particles, &kid_hi_trigger_object, &mom_enter_garage_1, &mom_enter_garage_2,
              &rateDialog, &MsgCompleteDialog},
             false);
    ResetGuidanceProps();
    for (int i = 0; i < static_cast<int>(highlightedObjects.size()); ++i) DisableGlow(i);
    // The position is set on the panel's parent, so the panel keeps its own offset inside it.
    if (ProgressPanel && ProgressPanel->transform()->parent())
        if (auto* holder = ProgressPanel->transform()->parent()->gameObject()->GetComponent<wm::RectTransform>())
            holder->SetAnchoredPosition({9, 57});
    if (progressImage) progressImage->color = pStartColor;
    if (auto* timer = CountDownTimer::Instance()) timer->ResetTimerText();
    ShowCFCanvas();
    // Level 6 still has no map; level 7 is the first to show it.
    SetShown({&miniMap}, currentLevel > 6);
    SetUsable(dustbin.get(), true);

    // The player and the hands.
    SetShown({&hands}, true);
    if (auto* camera = HandCameraSettings::Instance()) camera->SetHandCameraDefaultTransform();
    // Reach and near clip plane go back to fixed values, so a level that alters either one does so
    // for itself alone.
    if (fpsPlayer)
        if (auto* player = fpsPlayer->GetComponent<FPSPlayer>()) player->reachDistance = 2.2f;
    if (weaponCamera)
        if (auto* camera = weaponCamera->GetComponent<wm::Camera>()) camera->nearClipPlane = 0.16f;
    if (auto* look = Look()) look->SetEnabled(true);
    SetHandsTexture(1);
    // Just the first child is hidden; the mug's own visibility is left as it was.
    if (mugHand && mugHand->transform()->childCount() > 0) mugHand->transform()->GetChild(0)->gameObject()->SetActive(false);
    if (handsAnim) handsAnim->SetBool("isPickingPoop", false);
    PlayWashAnimation(false);
    PlayMilkpouringAnimation(false);

    // Props are reset before the flags, because ResetBaby still needs to know whether a toy was
    // enlarged. ResetKitchenChores follows ResetKitchen and covers the props and the spread flag
    // that one leaves out.
    ResetBaby();
    ResetKid();
    ResetKitchen(env);
    ResetKitchenChores();
    ResetBathroom(env);
    ResetToyHands();
    ResetFlags();

    if (auto* ads = AdManager_Intersititial::Instance(); ads && ads->houseAdServerData)
        ads->houseAdServerData->DisableAd(false);
    if (sounds) {
        // Sound is stopped at the end, so anything set off by the resets above is silenced too.
        Stop(sounds->wmSound.get());
        sounds->StopAllSounds();
    }
}

void ReferenceManager::ResetBaby() {
    has_to_change_baby_direction = false;
    is_baby_crawling = false;
    // Stays null when there is no baby or no Baby component. The tests below keep the two cases
    // apart, so a baby without the component is still shown and turned.
    Baby* component = baby ? baby->GetComponent<Baby>() : nullptr;
    if (component) {
        component->SetBabySitIdleAnim(true);
        component->StopAllBabyAnims();
    }
    // Besides the baby's own parameters this clears the animation flags of the hands. It runs
    // before the animator is disabled just below.
    StopAllBabyAnims();
    if (baby) {
        if (auto* animator = baby->GetComponent<wm::Animator>()) animator->SetEnabled(false);
        // The agent is turned off before the move, since a live one steers its object and could
        // pull the baby away from the cradle.
        if (auto* agent = baby->GetComponent<wm::NavMeshAgent>()) agent->SetEnabled(false);
        if (component) {
            // The place in the cradle is stored on the Baby component as a local position,
            // rotation and scale.
            const ObjectPosition& rest = component->transform1;
            MoveObjectToOtherPosition(baby.get(), nullptr, true, false, rest.localPosition, rest.localRotaion,
                                      rest.localScale);
        }
        baby->SetActive(true);
        // Applied after the move, so this world rotation replaces the one that came with the
        // resting place.
        baby->transform()->SetEulerAngles({-82, 90, 0});
    }
    ResetBabyProps();
    SetShown({&diapperCrib, &diapperCrib2, &baby_body}, true);
    SetShown({&babyWM, &diapper1, &diapper2, &diapper3, &powder, &choosniHands, &feederHands, &choosniKitchen,
              &feederKitchen, &babyWashRooom, &babyWashRooom2, &babyHand, &tubeBabyHand, &babyDressObject,
              &babyDressObject2, &babyBlanket, &handBlanket},
             false);
    SetShown(clothesHand, false);
    SetShown(babyToys, false);
    SetShown(handToys, false);
    // Index 8 needs at least nine toys, hence the size test. The toy itself is shown again further
    // down; this hides just its first child.
    if (roomToys.size() > 8 && roomToys[8] && roomToys[8]->transform()->childCount() > 0)
        roomToys[8]->transform()->GetChild(0)->gameObject()->SetActive(false);
    SetShown(clothesWardrobe, true);
    // The clothes hang in view but can't be picked until a level makes them usable.
    for (const Obj& o : clothesWardrobe) SetUsable(o.get(), false);
    // Runs to the end of the shorter list: with ten room toys and eight baby toys, indices 0 to 7
    // are reset.
    for (size_t i = 0; i < roomToys.size() && i < babyToys.size(); ++i) {
        SetShown({&roomToys[i]}, true);
        SetUsable(roomToys[i].get(), false);
    }
    SetShown({&roomBlanket}, true);
    // The powder is hidden above but left usable, so a level that needs it has only to show it.
    SetUsable({&roomBlanket, &powder}, true);
    SetUsable({&diapperCollider, &faceCollider}, false);
    if (auto* env = EnvironmentManager::Instance(); env && env->cribDoor) {
        SetUsable(env->cribDoor.get(), false);
        SetOpen(env->cribDoor->GetComponentInChildren<wm::Animator>(), false);
    }
    VC::SetMateraial(diapperCrib.get(), 0);
    // The stored scale means something only while a toy is enlarged, hence the flag. RequiredToyId
    // must still name that toy here, so a level may pick its new toy only after the reset.
    if (hasToySizeIncreased) {
        hasToySizeIncreased = false;
        if (RequiredToyId >= 0 && RequiredToyId < static_cast<int>(roomToys.size()) && roomToys[static_cast<size_t>(RequiredToyId)])
            roomToys[static_cast<size_t>(RequiredToyId)]->transform()->SetLocalScale(selectedToyScale);
    }
    // Reloaded from the saved preference, with 0 when nothing was saved, so the choice made
    // through SetClothId survives every reset.
    clothes_id = wm::PlayerPrefs::GetInt(VC::CLOTHES_ID, 0);
}

void ReferenceManager::ResetKid() {
    if (auto* agent = active_kid ? active_kid->GetComponent<wm::NavMeshAgent>() : nullptr) {
        // A pause that ended in a skip left him stopped: the next level's walk must move him.
        if (agent->isActiveAndEnabled()) agent->SetIsStopped(false);
        // Disabled after the stop is lifted and before the kid is hidden, because the test above
        // passes only for an agent that is active and enabled.
        agent->SetEnabled(false);
    }
    SetKid1Active(false);
    SetKid1Active(false);
    if (active_kid) active_kid->transform()->SetLocalEulerAngles({-15.6f, 0, 0});
    ChangeKidDress(kid_shirt_1, "", "", kid_shirt_color_1);
    is_kid_walking = false;
    remaining_kid_time = 20;
    // The breakfast props start hidden, and the chores bring them in as they go: toast1 and
    // toast2, for instance, appear when the toaster finishes.
    SetShown({&school_bus, &jelly_jar, &butter_jar, &toast1, &toast2, &breads_plate, &toaster, &jam_fridge, &bag_room,
              &kid_clothes_wardrobe, &remote_tv_room, &tv_bedroom, &tooth_paste_hand, &toot_paste_hand_mat},
             false);
    // Usable although hidden, so showing the plate is enough to bring it into play.
    SetUsable(breads_plate.get(), true);
    ResetKidProps();
    // This child is switched on, unlike the others in the reset, which are switched off.
    if (tooth_paste_room && tooth_paste_room->transform()->childCount() > 0)
        tooth_paste_room->transform()->GetChild(0)->gameObject()->SetActive(true);
}

void ReferenceManager::ResetKitchen(EnvironmentManager* env) {
    if (milkKitchen) {
        // The milk returns to its stored place before it is hidden, and its collider is on again,
        // ready for the next level that shows it.
        milkKitchen->transform()->SetLocalPosition(milk_pos_1);
        milkKitchen->SetActive(false);
        VC::EnableCollider(milkKitchen.get(), true);
    }
    SetShown({&cerilacPack, &bowlFridge, &napkin, &cup1Table, &cup2Table, &cofeePack, &coffeeMug, &chickenFridge,
              &chickenTable, &catleChair, &catleHand, &napkinHand, &napkinBabyChair, &spoonPlateHand},
             false);
    // The plate is the one prop here that starts in view; its copy in the hand was hidden just
    // above.
    SetShown({&spoonPlate}, true);
    SetUsable(fridgeObject.get(), false);
    VC::SetMateraial(cup2Table.get(), 0);
    SetUsable(ovenStart.get(), false);
    // Undoes both ends of the roast: the turning that PlayOven starts and the door that opens when
    // the chicken is done.
    if (auto* oven = OpenOven::Instance()) {
        oven->SetOvenRotation(false);
        oven->SetOven(false);
    }
    if (env) {
        SetShown({&env->microwaveoven_dummy}, true);
        SetUsable({&env->fridgeDoorLower, &env->fridgeDoorUpper}, true);
        SetUsable(env->drawer_collider.get(), false);
    }
    // The animators are passed as plain pointers that may be null; SetOpen skips those.
    for (auto* animator : {drawerAnim.get(), fridgeAnim1.get(), fridgeAnim2.get()}) SetOpen(animator, false);
    SetShown(plates_for_soap, false);
    SetShown(plates_for_wash, false);
    SetShown(plates_on_stand, false);
    SetShown({&plate_hand_right, &plate_soap, &plate_wash, &plate_stand, &sponge, &sponge_hand, &fire_extinguisher},
             false);
    SetUsable(plate_wash.get(), false);
    // Empty entries are skipped. The flames are looked up under each fire with inactive children
    // included, since the fire has just been switched off. PutOut goes through the fireParticles
    // list instead.
    for (const Obj& fire : fireObjects) {
        if (!fire) continue;
        fire->SetActive(false);
        if (auto* source = fire->GetComponent<wm::AudioSource>()) source->Stop();
        if (auto* flames = fire->GetComponentInChildren<wm::ParticleSystem>(true)) flames->Stop();
    }
    SetShown(foods, false);
    ResetFeedingProps();
    ResetKitchenProps();
}

void ReferenceManager::ResetBathroom(EnvironmentManager* env) {
    ResetBathingObjects();
    ResetBathroomProps();
    SetShown({&poopToilet}, false);
    SetUsable({&tub, &swimtube_tub, &basketWashroom}, false);
    // Only the height changes; x and z are read first and written back, so the water stays centred
    // where the scene put it.
    if (tubWater) {
        glm::vec3 p = tubWater->transform()->localPosition();
        p.y = -1.74f;
        tubWater->transform()->SetLocalPosition(p);
    }
    SetShown({&tubeWashroom, &swimtube_tub, &showerWashroom, &soapWashroom, &shampooWashroom, &dustTray,
              &cleaning_machine, &music_phone, &pram, &basketWashroom, &basket},
             false);
    SetShown(babyPoops, false);
    // Hidden but usable again, since cleaning one up in an earlier level may have turned it off.
    for (const Obj& poop : babyPoops) SetUsable(poop.get(), true);
    SetShown(dustTrayPoops, false);
    SetShown(babyRoomClothes, false);
    SetShown(basketClothes, false);
    SetShown(handWashClothes, false);
    // From here on the props belong to the environment; everything above is reset even when there
    // is none.
    if (!env) return;
    SetShown({&env->machineOld}, true);
    for (const Obj* wardrobe : {&env->wardrobe_dr, &env->wardrobe_kr})
        if (*wardrobe)
            if (auto* doors = (*wardrobe)->GetComponent<OpenWardrobe>()) doors->SetupDoors(false);
    if (previos_parent) SetShown({&env->garage_gate}, true);
}

void ReferenceManager::ResetFlags() {
    MomHouseInOutTrigger::ClearCrossing();
    // The list holds addresses, so the loop writes to the members themselves. A new chore flag has
    // to be added here or reset elsewhere, or it carries over into the next level. Some are
    // cleared elsewhere, such as isApplyButter_bread with the kitchen chores and
    // hasToySizeIncreased together with the toy's scale.
    for (bool* flag :
         {&isGameOvered, &is_getting_hint, &is_ad_giving_reward, &hasdusttray, &isAddingMilk, &hasBabyBathed,
          &is_current_level_completed, &has_kid_bag, &isWashable, &hasBabyInHands, &isFavSoundPlayed,
          &is_picking_baby_pram, &has_baby_in_pram, &has_reached_to_pram_target, &is_kitchen_on_fire,
          &is_finishing_fire, &is_mom_reaced_the_point, &has_left_plate, &all_plates_soaped, &is_cleaning_pee,
          &has_cleaned_pee, &all_plates_washed, &has_to_change_kid_direction, &isBabyBacktoCradle, &is_start_baby_cry,
          &is_start_wm_sound, &has_kid_said_hi, &has_remote, &is_bag_on_table, &isToasting_bread, &hasToasted,
          &has_breads_in_plate, &is_plate_on_table, &is_jam_on_table, &has_toast_plate, &has_jam, &is_kid_eating,
          &has_kid_eated, &has_bag_in_hand, &has_kid_clothes, &isGettingMoreTime, &isDropingPoop, &isBabyInTheWM,
          &hastoWashHands, &isPlayingWM, &hasAllclothesInBasket, &hasBasket, &isbasketEmpty, &hasClothesWashed,
          &hasclothesinWM, &isWashingHand, &isHandWashed, &isCerilacReady, &isBabyInChair, &hasBabyNapkin,
          &isPouringBowlCerilac, &hasFeeded, &isPouringCerilac, &isCerilacPoured, &isShaking, &hasShaken,
          &iswaterAdded, &isPouringCerilacInPlate, &isFeeding, &hasPouredCerilacInPlate, &isCofeeReady, &isCup1Cleen,
          &isCup2Cleen, &isMilkPoured, &isTeaPoured, &isCoffeeAdded, &isAddingCoffee, &isPouringCoffee,
          &isCoffeeAddedToCup, &isMakingCoffee, &isChickenInOven, &hasChicken, &isChickenRoasted, &isChickenRoasting,
          &hasGivenMilk, &hasBabyClothes, &isBabyInTub, &isTubFilled, &hasSwimTube, &hasSoaped, &hasShampooed,
          &isSoaping, &isShowering, &isUsingShampoo, &hasShowered, &isBabyNaked, &startTubFilling, &wasError,
          &wanaPoop, &foodCompleted, &powdering, &isWashed, &isThrownToBasket, &isCleanDiapperPickedUp,
          &hasBabyDiaper, &isDiaperCleen, &isMilkAdded, &isHealthLevel, &HasBabyItem, &isPooping, &isPooped,
          &isPoopFlushed, &isFeederCoverOffed, &isMilkCoverOffed, &is_starting_progress})
        *flag = false;
    // These two start out true, which is why they are not in the list above.
    is_progress_completed = hasBabyCatle = true;
    // With fireCounter at 0 the fires are counted afresh, and current_plate_id at 0 points to the
    // first entry until a level or a pick changes it.
    for (int* counter : {&fireCounter, &current_plate_id, &poopthrowCounter, &poopPickCounter, &cerlacScalecounter})
        *counter = 0;
    powderLevel = progress = 0;
    // Dropped together with HasBabyItem, since OnPickingUp wants both before it lets go of a toy.
    BabyItem = nullptr;
    // These belong to VariableConstants and not to this object, so they would outlast it if they
    // weren't cleared here.
    VC::IS_LEVEL_FAILED = VC::is_rewarding_2x_coins = VC::is_unlocking_next_level = false;
    VC::isGivingRewardfromInterstitialAd = false;
}

// ---- staging operations -----------------------------------------------------------------------------

void ReferenceManager::StopAllBabyAnims() {
    // Parameters are set only on a baby that is active in the scene. The hands below are handled
    // separately, so a hidden or missing baby doesn't stop them from being reset.
    if (baby && baby->activeInHierarchy())
        if (auto* animator = baby->GetComponent<wm::Animator>())
            for (const char* p : {"isHappy", "isDrinkingMilk", "isLaughing", "isAngry", "isCrying"})
                animator->SetBool(p, false);
    // Leaves early when the hands are missing or inactive; by then the baby's part is done.
    if (!handsAnim || !handsAnim->gameObject()->activeInHierarchy()) return;
    for (const char* p : {"isBabyPicking", "isSoaping", "isShowering", "isSoapingHand"}) handsAnim->SetBool(p, false);
    PlayShampooAnimation(false);
    for (const char* p : {"isPickingPoop", "isPouring", "isPickingDusttray", "isMixing", "isPickingCleanMachin",
                          "is_cleaning_floor", "is_picking_ef", "has_pram"})
        handsAnim->SetBool(p, false);
    PlayWashAnimation(false);
}

void ReferenceManager::SetKid1Active(bool val) {
    if (!active_kid) return;
    active_kid->SetActive(val);
    // The search includes inactive children, because with val false the kid has just been switched
    // off. Animations stop either way, so a kid who is shown starts from rest.
    if (auto* kid = active_kid->GetComponentInChildren<Kid>(true)) kid->StopAllAnims();
}

// Field and preference are written together. Setting only the field would last until the next
// ResetBaby, which loads the saved value again.
void ReferenceManager::SetClothId(int cloth_id) {
    clothes_id = cloth_id;
    wm::PlayerPrefs::SetInt(VC::CLOTHES_ID, cloth_id);
}
