// The toilet, the diaper throw, poop, music, the pram, the kid's walks, the goodbye at the
// bus, tooth brushing, the homework notebook and the more-games buttons.

#include <cmath>

#include "chapters/house/DestroyObject.h"
#include "chapters/house/KidPickup.h"
#include "chapters/house/ReferenceManager.h"
#include "core/Kid.h"
#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "frontend/AppRating.h"
#include "player/Baby.h"
#include "player/rig/FPSRigidBodyWalker.h"

namespace {
using VC = VariableConstants;

// Euler angles in degrees that SetBabyCryAnim, SetBabyLaughingAnim and SetBabyHappyAnim give the
// cradle baby. The four poses differ in x alone. SetBabyCryAnim writes them as local angles, while
// the laughing and happy calls write world angles, so a new pose has to be tuned for the call that
// uses it.
const glm::vec3 kCryPose{-74, 90, 0};
const glm::vec3 kRestPose{-82, 90, 0};
const glm::vec3 kHappyPose{-88.9f, 90, 0};
const glm::vec3 kLaughPose{-81.54f, 90, 0};
const glm::vec3 kToiletSpot{-9.679802f, 1.3f, -6.7f};
const glm::vec3 kToiletView{0, 91.4f, 0};
// Local height of the water once the tub counts as full. SetupBathAndPoop places the water at the
// same -1.25, so the two values have to change together.
constexpr float kTubFull = -1.25f;
// Both poop counters are compared with this number and not with the length of babyPoops, so a
// scene with a different number of poops needs it changed too.
constexpr int kPoops = 4;            // the poop level's poops on the floor
constexpr float kPramRolling = 0.25f;  // walking speed, m/s, above which the pram is heard

// Can return null; the callers here test the result before they use it.
SoundsManager* Sounds() { return SoundsManager::Instance(); }

// Writes the material's blend value, and quietly does nothing for a null object, one without a
// mesh renderer or one without a material. ThrowObject passes 0 for a clean diaper and 1 for a
// soiled one.
void SetBlend(wm::GameObject* obj, float value) {
    auto* mesh = obj ? obj->GetComponent<wm::MeshRenderer>() : nullptr;
    if (auto material = mesh ? mesh->material() : nullptr) material->SetFloat("_Blend", value);
}

// The id is tested while still signed, because a -1 cast to size_t would become a huge index. A
// null result means either an id out of range or an empty slot, so callers need a single test for
// both.
wm::GameObject* At(const std::vector<wm::Ref<wm::GameObject>>& list, int id) {
    if (id < 0 || id >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(id)].get();
}
}  // namespace

// Binds names to methods. The delayed calls below use the same spellings, such as "StartFlush" or
// "PlayKidHi", so renaming an entry means changing its Invoke calls as well.
void ReferenceManager::BindRoutineMethods(wm::MethodTable& t) {
    t.Add("SetBabyCry", &ReferenceManager::SetBabyCry);
    t.Add("ShowBabyPeeDialog", &ReferenceManager::ShowBabyPeeDialog);
    t.Add("OnPeeDialogOK", &ReferenceManager::OnPeeDialogOK);
    t.Add("StartFlush", &ReferenceManager::StartFlush);
    t.Add("OnThrowObject", &ReferenceManager::OnThrowObject);
    t.Add("OnPoopedPickedUp", &ReferenceManager::OnPoopedPickedUp);
    t.Add("OnPoopedPickedUpEnd", &ReferenceManager::OnPoopedPickedUpEnd);
    t.Add("PlayBabyFavMusic", &ReferenceManager::PlayBabyFavMusic);
    t.Add("PlayMusic", &ReferenceManager::PlayMusic);
    t.Add("PlayBabyHappyAnim", &ReferenceManager::PlayBabyHappyAnim);
    t.Add("OnPramPicking", &ReferenceManager::OnPramPicking);
    t.Add("PlayPramBabyHappyAnim", &ReferenceManager::PlayPramBabyHappyAnim);
    t.Add("ChangeKidDirection", &ReferenceManager::ChangeKidDirection);
    t.Add("StopKidDirectionReset", &ReferenceManager::StopKidDirectionReset);
    t.Add("PlayKidWalkAnim", &ReferenceManager::PlayKidWalkAnim);
    t.Add("PlayKidwalkAgain", &ReferenceManager::PlayKidwalkAgain);
    t.Add("PlayKidWalkRoomAnim", &ReferenceManager::PlayKidWalkRoomAnim);
    t.Add("PlayKidHi", &ReferenceManager::PlayKidHi);
    t.Add("PlaykidhandShakeAnim", &ReferenceManager::PlaykidhandShakeAnim);
    t.Add("PlayKidBySound", &ReferenceManager::PlayKidBySound);
    t.Add("PlaySchoolBus", &ReferenceManager::PlaySchoolBus);
    t.Add("OnBusAnimEnd", &ReferenceManager::OnBusAnimEnd);
    t.Add("PlayTV", &ReferenceManager::PlayTV);
    t.Add("OnToothPasteShowEvent", &ReferenceManager::OnToothPasteShowEvent);
    t.Add("OnToothPasteCompleteEvent", &ReferenceManager::OnToothPasteCompleteEvent);
    t.Add("PlayBrushSound", &ReferenceManager::PlayBrushSound);
    t.Add("OnHomeworkButtonClick", &ReferenceManager::OnHomeworkButtonClick);
    t.Add("OnHomeWorkChecked", &ReferenceManager::OnHomeWorkChecked);
    t.Add("OnButtonHomeMoreGames", &ReferenceManager::OnButtonHomeMoreGames);
    t.Add("OnMoreGamesYes", &ReferenceManager::OnMoreGamesYes);
    t.Add("OnMoreGamesNo", &ReferenceManager::OnMoreGamesNo);
    t.Add("OnButtonFinishMoreGames", &ReferenceManager::OnButtonFinishMoreGames);
}

// Each key is paired by hand with its member, odd spellings included. Changing a string changes
// the key the visitor sees, even when the member keeps its name.
void ReferenceManager::VisitRoutineFields(wm::FieldVisitor& v) {
    v.field("baby2", baby2);
    v.field("mom_enter_baby_room", mom_enter_baby_room);
    v.field("poopToilet", poopToilet);
    v.field("diapperFrefab", diapperFrefab);
    v.field("diapperHand", diapperHand);
    v.field("handTransform", handTransform);
    v.field("pram_baby", pram_baby);
    v.field("toot_paste_hand_mat", toot_paste_hand_mat);
    v.field("tooth_paste_hand", tooth_paste_hand);
    v.field("tooth_paste_room", tooth_paste_room);
    v.field("notbook_question_text", notbook_question_text);
    v.field("note_book_answers", note_book_answers);
    v.field("home_work_dialog_instruction_1", home_work_dialog_instruction_1);
    v.field("home_work_dialog_instruction_2", home_work_dialog_instruction_2);
    v.field("more_games_panel", more_games_panel);
    v.field("bag_kid", bag_kid);
    v.field("mom_bye_positoin", mom_bye_positoin);
    v.field("kid_clothes_hand", kid_clothes_hand);
    v.field("kid_shirt", kid_shirt);
    v.field("wr_sink_1", wr_sink_1);
    v.field("tooth_brush_hand", tooth_brush_hand);
    v.field("kid_brush_hand", kid_brush_hand);
    v.field("kid_shirt_1", kid_shirt_1);
    v.field("kid_shirt_2", kid_shirt_2);
    v.field("kid_pent_2", kid_pent_2);
    v.field("kid_shoes_2", kid_shoes_2);
}

// ---- the cradle baby ------------------------------------------------------------------------------

namespace {
// Looks on the object and its children. A non-null result also proves that `baby` is set, which is
// why the three callers below use it without another test.
wm::Animator* CradleAnimator(const wm::Ref<wm::GameObject>& baby) {
    return baby ? baby->GetComponentInChildren<wm::Animator>() : nullptr;
}
}  // namespace

// Also serves as the common way back to neutral: the laughing and happy methods call it with false
// first, which clears the crying bool, lays the baby in the rest pose and stops the cry sound.
// Without an animator nothing changes at all, sound included.
void ReferenceManager::SetBabyCryAnim(bool val) {
    auto* animator = CradleAnimator(baby);
    if (!animator) return;
    if (val) {
        baby->SetActive(true);
        SetShown(baby2, false);
        // The other animations are stopped before isCrying is written below, so that clearing them
        // cannot undo the new cry.
        if (auto* model = baby->GetComponent<Baby>()) model->StopAllBabyAnims();
    }
    animator->SetBool("isCrying", val);
    baby->transform()->SetLocalEulerAngles(val ? kCryPose : kRestPose);
    auto* sounds = Sounds();
    if (!sounds) return;
    if (val)
        sounds->PlayBabyCrySound();
    else if (sounds->babyCrySound)
        sounds->babyCrySound->Stop();
}

// Turning the laugh off needs no pose of its own, because SetBabyCryAnim(false) has already put
// the baby in the rest pose. The cry is ended first in both cases, so its sound does not run under
// the laugh.
void ReferenceManager::SetBabyLaughingAnim(bool val) {
    auto* animator = CradleAnimator(baby);
    if (!animator) return;
    SetBabyCryAnim(false);
    animator->SetBool("isLaughing", val);
    auto* sounds = Sounds();
    // The bool is read back from the animator, so pose and sound follow what the animator really
    // holds and not what was asked for.
    if (animator->GetBool("isLaughing")) {
        baby->transform()->SetEulerAngles(kLaughPose);
        if (sounds) sounds->PlayBabyHappySound();
    } else if (sounds && sounds->babyHappySound) {
        sounds->babyHappySound->Stop();
    }
}

// Works like the laughing method, but sets a pose in both cases: the happy one or the rest one, as
// world angles. It comes after SetBabyCryAnim(false), whose local rest pose would otherwise
// replace it.
void ReferenceManager::SetBabyHappyAnim(bool val) {
    auto* animator = CradleAnimator(baby);
    if (!animator) return;
    SetBabyCryAnim(false);
    animator->SetBool("isHappy", val);
    const bool happy = animator->GetBool("isHappy");
    baby->transform()->SetEulerAngles(happy ? kHappyPose : kRestPose);
    auto* sounds = Sounds();
    if (!sounds) return;
    if (happy)
        sounds->PlayBabyHappySound();
    else if (sounds->babyHappySound)
        sounds->babyHappySound->Stop();
}

// ---- the pee dialog -------------------------------------------------------------------------------

void ReferenceManager::ShowBabyPeeDialog() {
    // The dialog sits with the shared message canvas, so both are shown together. OnPeeDialogOK
    // hides those two again but leaves baby_pee in view.
    SetShown(MsgCanvas, true);
    SetShown(pee_dialog, true);
    SetShown(baby_pee, true);
}

void ReferenceManager::OnPeeDialogOK() {
    if (tubWater) {
        // The position is read, changed in y and written back, so the water rises to the full mark
        // without shifting sideways in the tub.
        glm::vec3 p = tubWater->transform()->localPosition();
        p.y = kTubFull;
        tubWater->transform()->SetLocalPosition(p);
    }
    SetShown(mom_enter_baby_room, false);
    if (auto* sounds = Sounds()) sounds->StopPlayerPositionSound(false);
    // SetupBathAndPee does not set this flag; in that level the tub becomes full here, when the
    // player confirms the dialog.
    isTubFilled = true;
    SetShown(MsgCanvas, false);
    SetShown(pee_dialog, false);
}

// ---- the mother's toilet --------------------------------------------------------------------------

void ReferenceManager::StartPoopAnim() {
    auto* sounds = Sounds();
    // SetupMotherPoop raises wanaPoop. While it is false the toilet answers with the error sound,
    // unless muted, and no pose, progress or flag is touched.
    if (!wanaPoop) {
        if (sounds && !sounds->isMuted) sounds->PlaySoundAtpostion(transform(), sounds->errorSound, 0.9f, false);
        return;
    }
    // The current hand camera angles are passed along with the new player pose; without a weapon
    // camera they are zero.
    const glm::vec3 hands = weaponCamera ? weaponCamera->transform()->localEulerAngles() : glm::vec3(0);
    ChangePlayerPosition(kToiletSpot, kToiletView, hands);
    SetShown(poopProgress, true);
    progress = 1;
    if (poopBar) poopBar->SetValue(1);
    HideCFCanvas();
    isPooping = true;
    if (!sounds) return;
    // A poop sound still running is stopped even when sound is off; the sound setting decides just
    // whether new ones start.
    if (sounds->poopSound && sounds->poopSound->isPlaying()) sounds->poopSound->Stop();
    if (!soundEnabled) return;
    sounds->PlayPoopSound();
    sounds->PlayFartSound();
}

// Ends the pose begun by StartPoopAnim: the player is put back, the bar goes, the controls return,
// and StartFlush follows a second later.
void ReferenceManager::OnPoopingDone() {
    isPooping = false;
    isPooped = true;
    SetHandsTexture(0);
    // The player is given back where the pose found him, so the walk to the basin starts
    // from the body, not from a camera left behind at the toilet.
    if (fpsCamera) fpsCamera->transform()->SetEulerAngles(kToiletView);
    moveToPreTransform(prevFpsPosition.get());
    // Shown for the one second until StartFlush hides it again.
    SetShown(poopToilet, true);
    VC::SetMessage(1);
    if (poopText) poopText->text = "0%";
    if (auto* sounds = Sounds()) {
        if (sounds->poopSound) sounds->poopSound->Stop();
        if (sounds->fartSound) sounds->fartSound->Stop();
        sounds->PlaySoundAtPlayerPosition(sounds->mom_after_poop_sound, 0.9f, false);
    }
    SetShown(poopProgress, false);
    ShowCFCanvas();
    Invoke("StartFlush", 1);
}

void ReferenceManager::StartFlush() {
    SetShown(poopToilet, false);
    startFlushSound();
}

// The flushed flag, the map point and the path are set even when there is no sound manager, so the
// chore goes on in silence.
void ReferenceManager::startFlushSound() {
    isPoopFlushed = true;
    if (auto* sounds = Sounds()) sounds->PlayToiletFlushSound();
    SetMapPoint(2);
    activatePath(26);
}

// ---- the diaper throw -----------------------------------------------------------------------------

void ReferenceManager::OnThrowObject() {
    // Arms the throw: the diaper leaves the hand and isThrowable is raised, without which
    // ThrowObject returns at once. hasBabyDiaper has to stay set here, because ThrowObject tests
    // it too.
    SetShown(diapperHand, false);
    HideCFCanvas();
    HasBabyItem = false;
    isThrowable = true;
}

// Launch velocity that brings a body from origin to target in `time` seconds under gravity. With
// an offset of (3, 1, 4), one second and gravity of 9.81 down, the flat distance is 5, the flat
// part is (3, 4) and the upward part is 1 + 4.905 = 5.905. After that second gravity has taken
// 4.905 back, leaving the height of 1.
glm::vec3 ReferenceManager::CalculateVelocity(glm::vec3 target, glm::vec3 origin, float time) {
    // A zero or negative flight time gives no velocity, which also keeps the divisions below away
    // from zero.
    if (time <= 0) return glm::vec3(0);
    const glm::vec3 d = target - origin;
    const glm::vec2 flat{d.x, d.z};
    const float distance = glm::length(flat);
    // A target straight above or below has no flat direction, and normalising it would divide by
    // zero; the body then gets its vertical part alone.
    const glm::vec2 along = distance > 0.00001f ? flat / distance * (distance / time) : glm::vec2(0);
    // Once the height difference, not twice: twice would land the diaper that far above or
    // below the bin.
    const float up = d.y / time + 0.5f * std::abs(wm::Physics::gravity().y) * time;
    return {along.x, up, along.y};
}

void ReferenceManager::ThrowObject() {
    // Every condition is tested before any flag changes, so a refused throw can be tried again.
    // Once it passes, the two flags below are cleared and a repeated call cannot throw a second
    // diaper.
    if (!hasBabyDiaper || !basketTarget || !diapperFrefab || !handTransform || !isThrowable) return;
    isThrowable = false;
    hasBabyDiaper = false;
    const glm::vec3 origin = handTransform->position();
    wm::GameObject* diaper = wm::Instantiate(diapperFrefab.get());
    if (!diaper) return;
    diaper->transform()->SetPosition(origin);
    // glm takes w first, so this is the identity rotation.
    diaper->transform()->SetRotation(glm::quat(1, 0, 0, 0));
    diaper->SetActive(true);
    SetBlend(diaper, isDiaperCleen ? 0 : 1);
    diaper->SetName("DiapperWithRb");
    if (auto* body = diaper->GetComponent<wm::Rigidbody>())
        body->SetVelocity(CalculateVelocity(basketTarget->position(), origin, 1));
    isThrownToBasket = true;
    ShowCFCanvas();
    // The simple diaper level takes hands texture 1, path 8 and map point 32 and counts the hands
    // as washed. Other levels get texture 0, path 10 and point 2, with isHandWashed left as it
    // was.
    const bool simple = currentLevel == VC::LEVEL_DIAPER_CHANGE_SIMPLE;
    SetHandsTexture(simple ? 1 : 0);
    if (simple) isHandWashed = true;  // that level has no hand wash
    activatePath(simple ? 8 : 10);
    SetMapPoint(simple ? 32 : 2);
    VC::SetMessage(2);
    diaper->AddComponent<DestroyObject>();
}

// ---- poop with the dust tray ----------------------------------------------------------------------

void ReferenceManager::OnPoopedPickedUp() {
    // One event serves both directions: with isDropingPoop set the tray is emptied, otherwise the
    // poop `poopId` moves from the floor to the tray. The flag stays set here because
    // OnPoopedPickedUpEnd still has to tell the two apart.
    if (isDropingPoop) {
        // Only poops visible in the tray are hidden and counted, so none counts twice. With two in
        // the tray the counter goes from 0 to 2, and a repeated event adds nothing.
        for (auto& poop : dustTrayPoops) {
            if (!poop || !poop->activeSelf()) continue;
            poop->SetActive(false);
            ++poopthrowCounter;
        }
        hasPoopInTray = false;
        return;
    }
    // The same id indexes both lists: the floor poop goes and its twin in the tray appears. An id
    // outside a list changes nothing there.
    if (auto* floor = At(babyPoops, poopId)) floor->SetActive(false);
    if (auto* tray = At(dustTrayPoops, poopId)) tray->SetActive(true);
    // Searched after the floor poop was hidden, or that same one could be found again. The first
    // active poop in list order becomes the next map point, and with none left the dustbin does.
    wm::GameObject* next = nullptr;
    for (auto& poop : babyPoops)
        if (poop && poop->activeSelf()) {
            next = poop.get();
            break;
        }
    if (!next) next = dustbin.get();
    if (next) SetMapPoint(next->transform()->position());
    hasPoopInTray = true;
}

void ReferenceManager::OnPoopedPickedUpEnd() {
    if (handsAnim) {
        handsAnim->SetBool("isPickingDusttray", true);
        handsAnim->SetBool("isPickingPoop", false);
    }
    // The throw counter was raised in OnPoopedPickedUp, so that event has to come first. The level
    // completes when exactly four have been dropped, whether in one trip or several.
    if (isDropingPoop) {
        isDropingPoop = false;
        if (poopthrowCounter == kPoops) ShowCompleteDialog();
        return;
    }
    ++poopPickCounter;
    // The first three pickups show message 9, the fourth shows message 10.
    VC::SetMessage(poopPickCounter >= kPoops ? 10 : 9);
}

// ---- music for the baby ---------------------------------------------------------------------------

void ReferenceManager::PlayMusicAnim() {
    // Starts a timed chain: the remote press now, the clip after one second, PlayMusic after three
    // and PlayBabyHappyAnim after four. The controls hidden here come back in that last step.
    HideCFCanvas();
    if (auto* model = baby ? baby->GetComponent<Baby>() : nullptr) {
        model->SetBabyCryAnim(false);
        model->SetBabySitIdleAnim(false);
    }
    if (handsAnim) handsAnim->SetTrigger("isRemotePress");
    Invoke("PlayBabyFavMusic", 1);
    Invoke("PlayMusic", 3);
}

void ReferenceManager::PlayBabyFavMusic() {
    auto* sounds = Sounds();
    // selectedToyId serves as the clip's index in this level, so it is checked against the clip
    // list; a bad index plays nothing while the chain carries on.
    if (!sounds || selectedToyId < 0 || selectedToyId >= static_cast<int>(sounds->baby_phone_sounds.size())) return;
    sounds->PlaySoundAtPlayerPosition(sounds->baby_phone_sounds[static_cast<size_t>(selectedToyId)], 0.8f, false);
}

void ReferenceManager::PlayMusic() {
    isFavSoundPlayed = true;
    // Set two seconds after the clip was started, so it has no effect on which clip was heard.
    selectedToyId = RequiredToyId;
    Invoke("PlayBabyHappyAnim", 1);
}

void ReferenceManager::PlayBabyHappyAnim() {
    ShowCFCanvas();
    if (auto* model = baby ? baby->GetComponent<Baby>() : nullptr) model->SetBabyHappyAnim(true);
    if (auto* sounds = Sounds()) sounds->PlayBabyHappySound();
    ShowCompleteDialog();
}

// ---- the pram -------------------------------------------------------------------------------------

void ReferenceManager::OnPramPicking() { Invoke("PlayPramBabyHappyAnim", 0.5f); }

void ReferenceManager::PlayPramBabyHappyAnim() {
    if (!pram_baby) return;
    if (auto* animator = pram_baby->GetComponentInChildren<wm::Animator>()) animator->SetBool("isLaughing", true);
    if (auto* sounds = Sounds()) sounds->PlayMSound(pram_baby.get(), sounds->happySound, 0.2f);
}

void ReferenceManager::LateUpdate() {
    // Past this test the rolling sound follows the walker's speed. The comparison is strict, so
    // exactly 0.25 m/s counts as standing still.
    if (!is_picking_baby_pram || currentLevel != VC::LEVEL_PRAM_BABY || !playerRigidBodyWalker) return;
    auto* sounds = Sounds();
    if (!sounds) return;
    if (playerRigidBodyWalker->currentSpeed > kPramRolling)
        sounds->PlayPramSound();
    else
        sounds->StopPramSound();
}

// ---- the kid --------------------------------------------------------------------------------------

namespace {
// Searches the children too, unlike KidWalker, which expects its component on the kid object
// itself.
Kid* KidOf(const wm::Ref<wm::GameObject>& kid) { return kid ? kid->GetComponentInChildren<Kid>() : nullptr; }
}  // namespace

// True stores the kid's present local rotation and raises the turning flag. False lowers it and,
// in the breakfast level alone, raises reset_kid_direction for one second until
// StopKidDirectionReset runs.
void ReferenceManager::ChangeKidDirection(bool val) {
    if (val) {
        if (active_kid) kid_current_direction = active_kid->transform()->localRotation();
        has_to_change_kid_direction = true;
        return;
    }
    has_to_change_kid_direction = false;
    if (currentLevel != VC::LEVEL_MAKE_BREAKFAST_FOR_KID) return;
    reset_kid_direction = true;
    Invoke("StopKidDirectionReset", 1);
}

// Sends the kid to VC::CURRENT_DESTINATION, which has to be set beforehand: the school bag setups
// and PlayKidwalkAgain do so. With no destination the walk animation still plays but the agent
// gets no target.
void ReferenceManager::PlayKidWalkAnim() {
    ChangeKidDirection(false);
    if (auto* kid = KidOf(active_kid)) kid->PlayKidWalkAnim(1);
    if (auto* agent = active_kid ? active_kid->GetComponent<wm::NavMeshAgent>() : nullptr) {
        // The level setups switch the agent off to place the kid, so it is enabled again before it
        // is given a target. The test that follows still fails if the kid object is inactive.
        agent->SetEnabled(true);
        if (VC::CURRENT_DESTINATION && agent->isActiveAndEnabled())
            agent->SetDestination(VC::CURRENT_DESTINATION->position());
    }
    // While this is set PlayKidHi does not wave.
    is_kid_walking = true;
    if (auto* walker = KidWalker()) walker->isNavmeshEnabled = true;
}

KidPickup* ReferenceManager::KidWalker() const { return active_kid ? active_kid->GetComponent<KidPickup>() : nullptr; }

// Just the shirt is used; the other parameters are unnamed and ignored. An empty shirt name leaves
// the present look.
void ReferenceManager::ChangeKidDress(const std::string& shirt, const std::string&, const std::string&, wm::Color) {
    auto* renderer = kid_shirt ? kid_shirt->GetComponent<wm::Renderer>() : nullptr;
    if (!renderer || shirt.empty()) return;
    // The shirt's texture goes on the second material, so a renderer with a single one is left
    // alone.
    const auto& materials = renderer->materials();
    if (materials.size() > 1 && materials[1]) materials[1]->SetMainTexture(wm::Texture::Named(shirt));
}

// After the goodbye he walks on from his stop to the bus.
void ReferenceManager::PlayKidwalkAgain() {
    // The last entry of targets is the end of his way. Without a walker component the previous
    // destination stays in force.
    if (auto* walker = KidWalker()) VC::CURRENT_DESTINATION = walker->targets[KidPickup::kTargets - 1];
    PlayKidWalkAnim();
}

void ReferenceManager::PlayKidWalkRoomAnim() {
    PlayKidWalkAnim();
    // The complete dialog is delayed while he walks off, five seconds with the bag or two with the
    // clothes, and is not scheduled if he was not given the item.
    if (currentLevel == VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID && has_kid_bag) Invoke("ShowCompleteDialog", 5);
    if (currentLevel == VC::LEVEL_GET_SCHOOL_BAG_AND_CLOTHES && has_kid_clothes) Invoke("ShowCompleteDialog", 2);
}

void ReferenceManager::PlayKidHi() {
    // He waves only when the mother has reached her point and he has stopped walking; otherwise
    // the school bag level keeps asking.
    if (is_mom_reaced_the_point && !is_kid_walking) {
        ChangeKidDirection(true);
        PlaykidhandShakeAnim();
        return;
    }
    if (currentLevel != VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID) return;
    // The kid is still on his way: ask again in a second, with one retry pending at a time.
    CancelInvoke("PlayKidHi");
    Invoke("PlayKidHi", 1);
}

void ReferenceManager::PlaykidhandShakeAnim() {
    // Timed from here: the wave now, the spoken goodbye after 1 second, the walk to the bus after
    // 2.5 and the complete dialog after 4.
    if (auto* kid = KidOf(active_kid)) kid->PlayKidHandShakeAnim(1);
    Invoke("PlayKidBySound", 1);
    Invoke("PlayKidwalkAgain", 2.5f);
    Invoke("ShowCompleteDialog", 4);
}

void ReferenceManager::PlayKidBySound() {
    auto* sounds = Sounds();
    if (sounds && active_kid) sounds->PlaySoundAtpostion(active_kid->transform(), sounds->kid_bye_mom, 1, false);
}

void ReferenceManager::PlaySchoolBus() {
    // SetupSchoolBag left the bus hidden with isOpen false, so it is activated before its animator
    // is told to open.
    SetShown(school_bus, true);
    if (auto* animator = school_bus ? school_bus->GetComponent<wm::Animator>() : nullptr)
        animator->SetBool("isOpen", true);
    if (auto* sounds = Sounds()) sounds->PlayBusSound();
}

void ReferenceManager::OnBusAnimEnd() {
    auto* sounds = Sounds();
    if (sounds && school_bus) sounds->PlaySoundAtpostion(school_bus->transform(), sounds->bus_horn_clip, 0.9f, false);
}

void ReferenceManager::PlayKidPlayAnim() {
    if (auto* kid = KidOf(active_kid)) kid->PlayKidPlayingAnim(1);
}

// ---- tooth paste and brushing ---------------------------------------------------------------------

void ReferenceManager::OnToothPasteShowEvent() { SetShown(toot_paste_hand_mat, true); }

void ReferenceManager::OnToothPasteCompleteEvent() {
    // The tube in the hand is exchanged for the one in the room in any level; only the step's
    // completion depends on the level.
    SetShown(tooth_paste_hand, false);
    SetShown(tooth_paste_room, true);
    EnableGlow(61, true);
    // an animation still running when another level started ends no step of that level
    if (currentLevel == VC::LEVEL_KID_TOOTH_BRUSH) OnInstructionComplete();
}

void ReferenceManager::StartKidBrushAnim(wm::GameObject* obj) {
    if (auto* animator = obj ? obj->GetComponentInChildren<wm::Animator>() : nullptr)
        animator->SetBool("isBrushing", true);
    // The sound waits 0.8 seconds after the brushing animation starts, while the progress starts
    // at once.
    Invoke("PlayBrushSound", 0.8f);
    StartProgress(0.15f);
}

void ReferenceManager::PlayBrushSound() {
    if (auto* sounds = Sounds(); sounds && sounds->brush_audioSource) sounds->brush_audioSource->Play();
}

// ---- homework -------------------------------------------------------------------------------------

namespace {
// The digit at `i` of an answer code, or -1.
int Digit(const std::string& code, size_t i) {
    // The length is tested first, so a short code is not read past its end: Digit("23", 1) is 3,
    // Digit("2", 1) is -1.
    return i < code.size() && code[i] >= '0' && code[i] <= '9' ? code[i] - '0' : -1;
}

// A question open to answers, or closed by a right one: its buttons stay but take taps only while
// it is open; the rest of it shows only then.
void SetQuestionOpen(wm::Text* label, bool open) {
    // Works on the label's direct children alone. A null label is accepted, so an unset entry in
    // the question list does no harm.
    if (!label) return;
    for (wm::Transform* child : label->transform()->children()) {
        if (auto* button = child->gameObject()->GetComponent<wm::Button>())
            button->SetInteractable(open);
        else
            child->gameObject()->SetActive(open);
    }
}
}  // namespace

// The code is two digits, question then answer: "23" means answer 3 to question 2 and is right
// when note_book_answers[2] is 3. Both count from zero, so the format reaches no further than ten
// questions with ten answers.
void ReferenceManager::OnHomeworkButtonClick(const std::string& a) {
    const int q = Digit(a, 0);
    const int chosen = Digit(a, 1);
    // A code from a button the notebook does not have answers nothing.
    if (a.size() != 2 || q < 0 || chosen < 0 || q >= static_cast<int>(note_book_answers.size())) {
        wm::Log::Warning("homework: no question for the answer code '" + a + "'");
        return;
    }
    auto* sounds = Sounds();
    // A wrong answer swaps the hint lines and stops there; the counter and the question's buttons
    // stay as they were, so the player can try again.
    if (chosen != note_book_answers[static_cast<size_t>(q)]) {
        if (sounds) sounds->PlayErrorSound();
        SetShown(home_work_dialog_instruction_2, true);
        SetShown(home_work_dialog_instruction_1, false);
        return;
    }
    if (sounds) sounds->PlayClickSound2();
    // Counting goes with closing the question below: its buttons stop taking taps, which keeps one
    // question from being counted twice.
    ++note_answer_counter;
    if (q < static_cast<int>(notbook_question_text.size()))
        SetQuestionOpen(notbook_question_text[static_cast<size_t>(q)].get(), false);
    SetShown(home_work_dialog_instruction_1, true);
    SetShown(home_work_dialog_instruction_2, false);
    // With five questions the first four right answers return here, and the fifth starts the zoom
    // and the delayed check.
    if (note_answer_counter < static_cast<int>(notbook_question_text.size())) return;
    if (auto* animator = not_pad_dialog ? not_pad_dialog->GetComponentInChildren<wm::Animator>() : nullptr)
        animator->SetBool("isZoomIn", true);
    Invoke("OnHomeWorkChecked", 0.6f);
}

// A fresh notebook: no answer marked, every question open again with its answers to tap. The
// questions keep the words the scene gave them: nothing in play rewrites them.
void ReferenceManager::SetupNoteBookDialog() {
    // The counter and the open questions have to be reset together, because the notebook finishes
    // when the count reaches the number of questions.
    note_answer_counter = 0;
    SetShown(home_work_dialog_instruction_1, true);
    SetShown(home_work_dialog_instruction_2, false);
    for (const auto& label : notbook_question_text) SetQuestionOpen(label.get(), true);
}

// Runs 0.6 seconds after the last right answer. The canvas and the open item are closed before the
// step is reported done, so the next step starts with the task panel back in view.
void ReferenceManager::OnHomeWorkChecked() {
    SetShown(MsgCanvas, false);
    if (auto* animator = BabyItem ? BabyItem->GetComponentInChildren<wm::Animator>() : nullptr)
        animator->SetBool("isOpen", false);
    SetShown(currenTaskContent, true);
    OnInstructionComplete();
}

// ---- the more-games buttons -----------------------------------------------------------------------

namespace {
constexpr const char* kShowChapterPanel = "chapter_panel";  // the menu opens on the chapters
constexpr int kHomeScene = 8;

void Click() {
    if (auto* sounds = Sounds()) sounds->PlayClickSound2();
}
}  // namespace

void ReferenceManager::OnButtonHomeMoreGames() {
    Click();
    SetShown(more_games_panel, true);
}

void ReferenceManager::OnMoreGamesYes() {
    Click();
    SetShown(more_games_panel, false);
    AppRating::MoreGames();
}

void ReferenceManager::OnMoreGamesNo() {
    Click();
    SetShown(more_games_panel, false);
}

// The preference is written before the scene switch, so it is in place when the next scene loads.
// Running coroutines are stopped first. Without a StoreManager the scene does not change.
void ReferenceManager::OnButtonFinishMoreGames() {
    Click();
    HideParticles();
    wm::PlayerPrefs::SetInt(kShowChapterPanel, 1);
    StopAllCoroutines();
    if (auto* manager = StoreManager::Instance()) manager->SwitchScene(1, kHomeScene);
}
