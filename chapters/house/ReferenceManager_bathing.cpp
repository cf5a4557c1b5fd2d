// The bath (tub filling, soap, shampoo, shower), soaping the plates, cleaning the pee and the
// floors, the washing machine, and the baby put back in its cradle pose.

#include <algorithm>

#include "chapters/house/ReferenceManager.h"
#include "chapters/house/TapHandle.h"
#include "core/SetShown.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "player/Baby.h"
#include "player/HandCameraSettings.h"
#include "player/rig/SmoothMouseLook.h"

namespace {
using VC = VariableConstants;

// Runs the timed chores of the bath, the dirty floor and the washing machine, and the plate
// soaping, which goes by events instead. A timed chore opens with a method that checks it may
// begin, shows the bar and raises a running flag. A progress method then advances the fill while
// that flag is up, and at the end sets a done flag. In the bath the done flags form a chain: soap
// opens shampoo, shampoo opens the shower. The chores share progress, the bar, prevFpsPosition and
// baby_hair_shampoo_color, so two must not run at once.
constexpr float kSoapRate = 0.5f, kShampooRate = 0.35f, kShowerRate = 0.34f, kPeeRate = 0.25f, kWMRate = 0.2f;
// These go to ShowProgressBar when the chore opens. The fill added on each frame uses the matching
// rate above, so changing a value here does not change that step: shampoo opens with 0.4 but fills
// by 0.35 a second, about 2.9 seconds for a whole bar.
constexpr float kShampooBar = 0.4f, kShowerBar = 0.4f, kPeeBar = 0.4f;
constexpr float kTubRisePerFrame = 0.007f;  // by frames, as the game has always filled it
// Local height of the water at which the tub counts as full.
constexpr float kTubFull = -1.25f;
constexpr float kShampooPitch = -13.9727f, kShampooYaw = -81.62271f;
constexpr float kSoapLoopVolume = 0.75f, kShowerVolume = 1, kDishVolume = 0.8f, kPeeVolume = 0.8f;
constexpr float kBubblesDelay = 0.5f;
// Ids for EnableGlow.
constexpr int kShowerGlow = 55, kShampooGlow = 53, kCradleGlow = 2, kRackGlow = 36;
// Indexes into fpsAnimTransforms, the same list that CleaningPose picks from, so reordering that
// list moves the player to the wrong place in both.
constexpr int kSoapPose = 1, kShampooPose = 2, kShowerPose = 0;

void Play(const wm::Ref<wm::ParticleSystem>& p, bool on) {
    if (!p) return;
    if (on)
        p->Play();
    else
        p->Stop();
}

// Null when the object, its renderer or the material is missing, so callers test the result and
// skip the change.
std::shared_ptr<wm::Material> MaterialOf(wm::GameObject* obj) {
    auto* renderer = obj ? obj->GetComponent<wm::Renderer>() : nullptr;
    return renderer ? renderer->material() : nullptr;
}

void SetColor(wm::GameObject* obj, const wm::Color& color) {
    if (auto material = MaterialOf(obj)) material->SetColor(color);
}

void SetTransparency(const wm::Ref<wm::Renderer>& renderer, float value) {
    if (!renderer) return;
    if (auto material = renderer->material()) material->SetFloat("_Transparency", value);
}

// The parent of `obj` (the holder that carries its collider), or null.
wm::GameObject* HolderOf(const wm::Ref<wm::GameObject>& obj) {
    auto* parent = obj ? obj->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

// The levels on which ShowBathProgress advances the bath; on others a raised bath flag has no
// effect there.
bool BathLevel(int type) {
    return type == VC::LEVEL_DIAPER_AND_WASH_BABY || type == VC::LEVEL_WASH_BABY_AND_CLEAN_POOP ||
           type == VC::LEVEL_WASH_BABY_AND_CLEAN_PEE;
}

// The poop and pee levels bathe without shampoo.
bool ShortBath(int type) {
    return type == VC::LEVEL_WASH_BABY_AND_CLEAN_POOP || type == VC::LEVEL_WASH_BABY_AND_CLEAN_PEE;
}

SoundsManager* Sounds() { return SoundsManager::Instance(); }

void StopPlayerSound(bool clearLoop) {
    if (auto* s = Sounds()) s->StopFpsPositionSound(clearLoop);
}

void PlayAtPlayer(const SoundsManager::Clip& clip, float volume, bool loop) {
    if (auto* s = Sounds()) s->PlaySoundAtPlayerPosition(clip, volume, loop);
}

// Takes a pointer to a member of SoundsManager, so one helper can stop whichever source it is
// given and checks both the manager and the source for null first.
void StopSource(SoundsManager::Source SoundsManager::*source) {
    if (auto* s = Sounds(); s && s->*source) (s->*source)->Stop();
}

// The fill of one frame at `rate` per second, at most a whole bar.
float OwnStep(float rate) { return std::clamp(rate * wm::Time::deltaTime(), 0.0f, 1.0f); }
}  // namespace

// The strings are the names the methods are looked up by. OnPlateSoapPick passes
// "PlaySoapyParticles" to Invoke, so that key and that call must stay the same.
void ReferenceManager::BindBathingMethods(wm::MethodTable& t) {
    t.Add("OnPlateFinishEvent", &ReferenceManager::OnPlateFinishEvent);
    t.Add("OnPlateSoapPick", &ReferenceManager::OnPlateSoapPick);
    t.Add("PlaySoapyParticles", &ReferenceManager::PlaySoapyParticles);
    t.Add("startTubWaterAnim", &ReferenceManager::startTubWaterAnim);
    t.Add("StartWMPlayAnim", &ReferenceManager::StartWMPlayAnim);
    t.Add("MoveBabytoCradle", &ReferenceManager::MoveBabytoCradle);
}

// Each key is spelt exactly as its member, misspellings such as whashingmachineClothes included.
// The key is a plain string that the compiler does not check, so renaming a member does not rename
// its key.
void ReferenceManager::VisitBathing(wm::FieldVisitor& v) {
    v.field("tubePutObject", tubePutObject);
    v.field("tubeHand", tubeHand);
    v.field("tubeBabyWashroom", tubeBabyWashroom);
    v.field("shampooHand", shampooHand);
    v.field("whashingmachineClothes", whashingmachineClothes);
    v.field("babyAnimHand", babyAnimHand);
    v.field("dustTrayHand", dustTrayHand);
    v.field("cleaning_machine_hand", cleaning_machine_hand);
    v.field("drops_hand", drops_hand);
    v.field("hose2", hose2);
    v.field("hose3", hose3);
    v.field("HandsWashObject", HandsWashObject);
    v.field("runningWaterTub", runningWaterTub);
    v.field("babyWashRoomFace", babyWashRoomFace);
    v.field("babyWashroomBody", babyWashroomBody);
    v.field("soapWashroom2", soapWashroom2);
    v.field("showerHand", showerHand);
    v.field("showerWater", showerWater);
    v.field("baby_bad_hair_whasroom", baby_bad_hair_whasroom);
    v.field("baby_bad_hair_hand", baby_bad_hair_hand);
    v.field("baby_bad_hair_crib", baby_bad_hair_crib);
    v.field("babyBadHairRendrer", babyBadHairRendrer);
    v.field("baby_hairs_shampooRendrer", baby_hairs_shampooRendrer);
    v.field("babyAnimWashroom", babyAnimWashroom);
    v.field("soapyBubbles", soapyBubbles);
    v.field("shampooParticles", shampooParticles);
    v.field("faceTexture1", faceTexture1);
    v.field("faceTexture2", faceTexture2);
    v.field("plate_hand_left", plate_hand_left);
    v.field("soapy_bubbles", soapy_bubbles);
    v.field("baby_pee", baby_pee);
    v.field("WMSwitchAnim", WMSwitchAnim);
    v.field("VMRotatorAnim", VMRotatorAnim);
}

// An id outside the list leaves the player where he stands, and the chore still goes on.
void ReferenceManager::ChangeToAnimPose(int id) {
    if (id < 0 || id >= static_cast<int>(fpsAnimTransforms.size())) return;
    const ObjectPosition& pose = fpsAnimTransforms[static_cast<size_t>(id)];
    ChangePlayerPosition(pose.localPosition, pose.localRotaion, pose.localScale);
}

void ReferenceManager::SetOwnRateProgress(float rate) {
    progress += OwnStep(rate);
    if (progressbar) progressbar->SetValue(progress);
    if (progressText) progressText->text = PercentText(progress);
}

// ---- the tub --------------------------------------------------------------------------------------

void ReferenceManager::startTubWaterAnim() {
    // The pee level also has a bath, but its tub is not filled from here.
    if (currentLevel != VC::LEVEL_DIAPER_AND_WASH_BABY && currentLevel != VC::LEVEL_WASH_BABY_AND_CLEAN_POOP) return;
    if (isTubFilled) return;
    Play(runningWaterTub, true);
    startTubFilling = true;
}

void ReferenceManager::ShowTubFilling() {
    // No bar: the water rises by frames, paused or not, and only the bar's panel is hidden.
    if (!startTubFilling) return;
    // Without a water object there is nothing to raise, so the first call goes straight to the
    // finish and the tub counts as filled.
    if (tubWater) {
        auto* t = tubWater->transform();
        glm::vec3 p = t->localPosition();
        // The height is tested before the step, so the water may end less than one step above the
        // mark and the finish waits for the next call. From -1.252 it rises to -1.245, and the
        // call after that sees it is full. At 60 frames a second the rise is about 0.42 units a
        // second.
        if (p.y < kTubFull) {
            p.y += kTubRisePerFrame;
            t->SetLocalPosition(p);
            return;
        }
    }
    // Lowered so later calls return at once; isTubFilled then keeps startTubWaterAnim from opening
    // the water again.
    startTubFilling = false;
    StopSource(&SoundsManager::milkpouringSound2);
    isTubFilled = true;
    Play(runningWaterTub, false);
    HideProgressBar();
}

// ---- soap, shampoo and shower ---------------------------------------------------------------------

void ReferenceManager::StartSoapAnim() {
    // The baby must be in the tub, and soap is used once: a repeat while soaping or afterwards
    // would start the bar over.
    if (!handsAnim || !isBabyInTub || hasSoaped || isSoaping) return;
    if (babyAnimWashroom) {
        babyAnimWashroom->SetBool("isIdle", true);
        babyAnimWashroom->SetBool("isClapping", false);
    }
    // Both happy sounds are silenced before the soaping loop starts.
    StopSource(&SoundsManager::babyHappySound2);
    StopSource(&SoundsManager::babyHappySound);
    ChangeToAnimPose(kSoapPose);
    PlaySoapAnimation(true);
    ShowProgressBar(kSoapRate);
    HideCFCanvas();
    // new_sounds is checked for being empty because its first clip is taken by index; with no clip
    // the soaping runs silently.
    if (auto* s = Sounds(); s && !s->new_sounds.empty()) PlayAtPlayer(s->new_sounds[0], kSoapLoopVolume, true);
    isSoaping = true;
    Play(soapyBubbles, true);
}

void ReferenceManager::StartShampooAnim() {
    // Opens only after the soap. On the short baths hasShampooed is already set when the soaping
    // ends, so this returns there.
    if (!handsAnim || !hasSoaped || hasShampooed || isUsingShampoo) return;
    // The look stays on, turned to the tub: only the player's place is a pose.
    if (auto* look = Look()) look->SetAngles(kShampooYaw, kShampooPitch);
    if (fpsPlayer && kShampooPose < static_cast<int>(fpsAnimTransforms.size())) {
        auto* player = fpsPlayer->transform();
        // This pose does not go through ChangePlayerPosition, so the player's place and scale are
        // saved by hand. It must happen before SetPosition below, since ShowShampooProgress sends
        // him back to prevFpsPosition.
        if (prevFpsPosition) {
            prevFpsPosition->transform()->SetPosition(player->position());
            prevFpsPosition->transform()->SetLocalScale(player->localScale());
        }
        player->SetPosition(fpsAnimTransforms[kShampooPose].localPosition);
    }
    PlayShampooAnimation(true);
    ShowProgressBar(kShampooBar);
    HideCFCanvas();
    // The soaping leaves these bubbles running, so they are stopped first to make them start
    // afresh.
    Play(soapyBubbles, false);
    Play(soapyBubbles, true);
    isUsingShampoo = true;
    Play(shampooParticles, true);
}

void ReferenceManager::StartShowerAnim() {
    // hasShampooed is the gate on every bath; the short ones get it from the end of the soaping.
    if (!handsAnim || !hasShampooed || hasShowered || isShowering) return;
    ChangeToAnimPose(kShowerPose);
    SetShown(showerWater, true);
    if (showerWater)
        if (auto* water = showerWater->GetComponentInChildren<wm::ParticleSystem>()) water->Play();
    PlayShowerAnimation(true);
    ShowProgressBar(kShowerBar);
    HideCFCanvas();
    isShowering = true;
    if (auto* s = Sounds(); s && s->waterWashSound1) PlayAtPlayer(s->waterWashSound1->clip, kShowerVolume, true);
}

// Used while showering, when dirty hair and lather take the same value. The reset leaves them at 0
// and 1, the shampoo brings the lather from 1 down to 0, and the shower raises both from 0 to 1.
void ReferenceManager::SetAlphaOfHairs(float value) {
    SetTransparency(babyBadHairRendrer, value);
    SetTransparency(baby_hairs_shampooRendrer, value);
}

// One branch at a time, because the three steps write the same progress and bar.
void ReferenceManager::ShowBathProgress() {
    if (!BathLevel(currentLevel)) return;
    if (isSoaping)
        ShowSoapingProgress();
    else if (isUsingShampoo)
        ShowShampooProgress();
    else if (isShowering)
        ShowShoweringProgress();
}

namespace {
// Face and body take the same texture. An empty name leaves both as they are.
void SetBabyTexture(ReferenceManager& h, const std::string& name) {
    if (name.empty()) return;
    auto texture = wm::Texture::Named(name);
    if (auto face = MaterialOf(h.babyWashRoomFace.get())) face->SetMainTexture(texture);
    if (auto body = MaterialOf(h.babyWashroomBody.get())) body->SetMainTexture(texture);
}

// Shared by the two ways to the shower: the end of the shampoo, and the end of the soaping on
// levels without it.
void GuideToShower(ReferenceManager& h) {
    VC::EnableCollider(h.showerWashroom.get(), true);
    h.EnableGlow(kShowerGlow, true);
    if (h.showerWashroom) h.SetMapPoint(h.showerWashroom->transform()->position());
}
}  // namespace

// The lambda is the finish, handed to RunChore with the running flag. It puts the baby in
// faceTexture2, which stays until the shower ends, and turns off the collider on the soap's
// holder.
void ReferenceManager::ShowSoapingProgress() {
    RunChore(isSoaping, true, [this] {
        hasSoaped = true;
        ShowCFCanvas();
        SetBabyTexture(*this, faceTexture2);
        HideProgressBar();
        activatePath(14);
        VC::EnableCollider(shampooWashroom.get(), true);
        EnableGlow(kShampooGlow, true);
        VC::EnableCollider(HolderOf(soapWashroom2), false);
        StopPlayerSound(false);
        // With no shampoo on these levels, the step is marked done at once. Without that,
        // StartShowerAnim would refuse to start and the bath could not end.
        if (ShortBath(currentLevel)) {
            VC::SetMessage(currentLevel == VC::LEVEL_WASH_BABY_AND_CLEAN_POOP ? 3 : 4);
            hasShampooed = true;
            GuideToShower(*this);
        } else if (currentLevel == VC::LEVEL_DIAPER_AND_WASH_BABY) {
            VC::SetMessage(8);
        }
        // Kept last: the bath has already moved on, and just the hand pose and the player's return
        // are left out when there is no animator.
        if (!handsAnim) return;
        handsAnim->SetBool("isSoaping", false);
        moveToPreTransform(prevFpsPosition.get());
    });
}

void ReferenceManager::ShowShampooProgress() {
    if (!isUsingShampoo || isPaused) return;
    if (progress < 1) {
        SetOwnRateProgress(kShampooRate);
        // The lather's value falls as the bar fills: at progress 0.25 it is 0.75.
        SetTransparency(baby_hairs_shampooRendrer, 1 - progress);
        return;
    }
    isUsingShampoo = false;
    // Alpha goes into the shared colour, which the shower later sets to 0 and the floor cleaning
    // reuses.
    baby_hair_shampoo_color.a = 1;
    SetColor(baby_hairs_shampoo.get(), baby_hair_shampoo_color);
    hasShampooed = true;
    ShowCFCanvas();
    VC::EnableCollider(shampooWashroom.get(), false);
    VC::SetMessage(ShortBath(currentLevel) ? 5 : 9);
    GuideToShower(*this);
    Play(shampooParticles, false);
    HideProgressBar();
    if (!handsAnim) return;
    PlayShampooAnimation(false);
    moveToPreTransform(prevFpsPosition.get());
}

// Fades the hair while the bar fills, then closes the whole bath: the water stops, the first face
// texture returns, hasBabyBathed is set and the cradle glows as the next place to go.
void ReferenceManager::ShowShoweringProgress() {
    if (!isShowering || isPaused) return;
    if (progress < 1) {
        SetOwnRateProgress(kShowerRate);
        SetAlphaOfHairs(progress);
        return;
    }
    isShowering = false;
    baby_hair_shampoo_color.a = 0;
    SetColor(baby_hairs_shampoo.get(), baby_hair_shampoo_color);
    StopPlayerSound(true);
    hasShowered = true;
    ShowCFCanvas();
    // The baby has separate hair objects for the washroom, the hand and the crib. All three are
    // hidden so that the dirty hair does not come back when the baby is moved.
    for (auto* hair : {&baby_bad_hair_whasroom, &baby_bad_hair_hand, &baby_bad_hair_crib}) SetShown(*hair, false);
    SetBabyTexture(*this, faceTexture1);
    HideProgressBar();
    EnableGlow(kCradleGlow, true);
    if (showerWater)
        if (auto* water = showerWater->GetComponentInChildren<wm::ParticleSystem>()) water->Stop();
    VC::EnableCollider(showerWashroom.get(), false);
    SetShown(showerHand, false);
    hasBabyBathed = true;
    SetShown(showerWashroom, true);
    HasBabyItem = false;
    if (babyAnimWashroom) babyAnimWashroom->SetBool("isIdle2", false);
    SetBabyLaughingAnim(false);
    const bool pee = currentLevel == VC::LEVEL_WASH_BABY_AND_CLEAN_PEE;
    VC::SetMessage(pee ? 5 : currentLevel == VC::LEVEL_WASH_BABY_AND_CLEAN_POOP ? 4 : 10);
    if (!handsAnim) return;
    handsAnim->SetBool("isShowering", false);
    moveToPreTransform(prevFpsPosition.get());
}

// ---- plates ---------------------------------------------------------------------------------------

void ReferenceManager::OnPlateSoapPick() {
    // An event with every plate already soaped has no plate to take.
    if (current_plate_id < 0 || current_plate_id >= static_cast<int>(plates_for_soap.size())) return;
    // The index is used before it is raised, so from here until the finish event current_plate_id
    // is one past the plate in hand.
    SetShown(plates_for_soap[static_cast<size_t>(current_plate_id)], false);
    hasChicken = true;
    ++current_plate_id;
    SetShown(plate_hand_left, true);
    if (auto* s = Sounds()) PlayAtPlayer(s->dish_wash_sound, kDishVolume, false);
    Invoke("PlaySoapyParticles", kBubblesDelay);
}

void ReferenceManager::PlaySoapyParticles() { Play(soapy_bubbles, true); }

// Closes the plate that OnPlateSoapPick opened. With two plates, the first finish sees id 1, shows
// rack plate 0 and sets message 3; the second sees id 2, shows rack plate 1, and goes on to the
// closing block because no plates remain.
void ReferenceManager::OnPlateFinishEvent() {
    // Only the plate the pick took goes to the rack.
    const int soaped = current_plate_id - 1;
    if (soaped < 0 || soaped >= static_cast<int>(plates_for_wash.size())) return;
    ShowCFCanvas();
    has_left_plate = false;
    Play(soapy_bubbles, false);
    SetShown(plate_wash, true);
    SetShown(plates_for_wash[static_cast<size_t>(soaped)], true);
    SetShown(plate_hand_left, false);
    // The soaping pose ends here, so the next plate's soaping plays it again.
    if (handsAnim) handsAnim->SetBool("isPlateSoap", false);
    if (auto* camera = HandCameraSettings::Instance()) camera->SetHandCameraDefaultTransform();
    StopPlayerSound(false);
    VC::SetMessage(current_plate_id + 2);
    if (current_plate_id < static_cast<int>(plates_for_wash.size())) return;
    SetShown(plate_soap, false);
    // Back to 0, so a late finish event computes -1 and returns above.
    current_plate_id = 0;
    SetShown(sponge_hand, false);
    SetShown(sponge, true);
    VC::EnableCollider(sponge.get(), false);
    // The sponge can no longer be used and the rack can, which moves the player from soaping to
    // washing.
    VC::EnableCollider(plate_wash.get(), true);
    all_plates_soaped = true;
    HasBabyItem = false;
    VC::SetMessage(4);
    EnableGlow(kRackGlow, true);
}

// ---- pee and floors -------------------------------------------------------------------------------

namespace {
// The floor spots of the cleaning level each have their pose.
int CleaningPose(int type, int spot) {
    if (type == VC::LEVEL_WASH_BABY_AND_CLEAN_PEE) return 4;
    switch (spot) {
        case 1: return 5;
        case 2: return 4;
        case 3: return 6;
        default: return 0;
    }
}
}  // namespace

void ReferenceManager::PlayPeeCleanAnim(bool) {
    // A second use while the floor is being cleaned would start the fill over.
    if (is_cleaning_pee) return;
    if (auto* s = Sounds()) PlayAtPlayer(s->pee_clean_sound, kPeeVolume, false);
    // On the cleaning level clothes_id holds the number of the floor spot.
    ChangeToAnimPose(CleaningPose(currentLevel, clothes_id));
    if (handsAnim) handsAnim->SetBool("isPickingCleanMachin", false);
    PlayFloorCleaningAnim(true);
    ShowProgressBar(kPeeBar);
    HideCFCanvas();
    is_cleaning_pee = true;
}

// Serves two levels: the pee level fades baby_pee, the cleaning level fades the spot held in
// BabyItem. On any other level it does nothing, even with the flag raised.
void ReferenceManager::ShowPeeCleanProgress() {
    const bool pee = currentLevel == VC::LEVEL_WASH_BABY_AND_CLEAN_PEE;
    if (!is_cleaning_pee || isPaused || (!pee && currentLevel != VC::LEVEL_CLEAN_HOME)) return;
    wm::GameObject* spot = pee ? baby_pee.get() : BabyItem.get();
    if (progress < 1) {
        SetOwnRateProgress(kPeeRate);
        // A copy, so the fade does not alter the shared colour: at progress 0.25 the spot is drawn
        // with alpha 0.75.
        wm::Color fading = baby_hair_shampoo_color;
        fading.a = 1 - progress;
        SetColor(spot, fading);
        return;
    }
    // The shower may have left this alpha at 0. It is set to 1 before the colour goes back on the
    // spot below, so the hidden spot is opaque when it is shown again.
    baby_hair_shampoo_color.a = 1;
    StopPlayerSound(false);
    is_cleaning_pee = false;
    has_cleaned_pee = true;
    ShowCFCanvas();
    if (handsAnim) {
        PlayFloorCleaningAnim(false);
        handsAnim->SetBool("isPickingCleanMachin", true);
        moveToPreTransform(prevFpsPosition.get());
    }
    if (pee) {
        SetShown(baby_pee, false);
        SetColor(spot, baby_hair_shampoo_color);
        ShowCompleteDialog();  // the bar stays shown
        return;
    }
    HideProgressBar();
    if (spot) spot->SetActive(false);
    SetColor(spot, baby_hair_shampoo_color);
    // Each cleaned spot is counted before OnInstructionComplete runs, so the count already
    // includes this one.
    ++home_clean_counter;
    OnInstructionComplete();
}

// ---- the washing machine --------------------------------------------------------------------------

void ReferenceManager::StartWMPlayAnim() {
    // The laundry is washed once, and a second use during the run would start the bar and the
    // sound over.
    if (hasClothesWashed || isPlayingWM) return;
    ShowProgressBar(kWMRate);
    for (auto* animator : {WMSwitchAnim.get(), VMRotatorAnim.get()})
        if (animator) animator->SetBool("isOpen", true);
    HideCFCanvas();
    if (auto* s = Sounds()) s->PlayWMSound();
    isPlayingWM = true;
}

// Closes the run through RunChore: the rotator stops, hasClothesWashed blocks another start, and
// the level's complete dialog is shown.
void ReferenceManager::StartWMPlayProgress() {
    RunChore(isPlayingWM, true, [this] {
        ShowCFCanvas();
        if (VMRotatorAnim) VMRotatorAnim->SetBool("isOpen", false);
        hasClothesWashed = true;
        StopSource(&SoundsManager::wmSound);
        HideProgressBar();
        ShowCompleteDialog();
    });
}

// ---- the cradle -----------------------------------------------------------------------------------

void ReferenceManager::MoveBabytoCradle() {
    // The search passes true, as the reset does for the hidden shower water. With no baby found,
    // nothing is moved.
    Baby* cradleBaby = baby ? baby->GetComponentInChildren<Baby>(true) : nullptr;
    if (!cradleBaby) return;
    // The animations are stopped before the baby is placed at its saved transform1.
    cradleBaby->StopAllBabyAnims();
    const ObjectPosition& rest = cradleBaby->transform1;
    MoveObjectToOtherPosition(cradleBaby->gameObject(), nullptr, false, false, rest.localPosition, rest.localRotaion,
                              rest.localScale);
    cradleBaby->SetBabySitIdleAnim(false);
}

// ---- the reset ------------------------------------------------------------------------------------

void ReferenceManager::ResetBathingObjects() {
    for (auto* shown : {&HandsWashObject, &baby_bad_hair_whasroom, &baby_bad_hair_hand, &baby_bad_hair_crib,
                        &plate_hand_left, &showerHand, &soapWashroom2, &baby_pee, &showerWater})
        SetShown(*shown, false);
    // Starting values of the fades: dirty hair at 0 and lather at 1, the value the shampoo counts
    // down from.
    SetTransparency(babyBadHairRendrer, 0);
    SetTransparency(baby_hairs_shampooRendrer, 1);
    SetBabyTexture(*this, faceTexture1);
    for (auto* water : {&runningWaterTub, &shampooParticles, &soapyBubbles, &soapy_bubbles, &tapWater, &hose1, &hose2,
                        &hose3})
        Play(*water, false);
    // the taps the plates' and the tooth brushing's levels took out of the use take it again
    TapHandle::SetUsable(hose1, true);
    TapHandle::SetUsable(hose2, true);
    // The water was hidden above, so this search passes true, unlike the two in the shower step,
    // which run while it is shown.
    if (showerWater)
        if (auto* spray = showerWater->GetComponentInChildren<wm::ParticleSystem>(true)) spray->Stop();
    // the switch only on the laundry levels' machine, when it stands there
    if (WMSwitchAnim && washingmachine && washingmachine->activeSelf()) WMSwitchAnim->SetBool("isOpen", false);
    if (VMRotatorAnim) VMRotatorAnim->SetBool("isOpen", false);
    if (babyAnimWashroom2)  // the poop level's crawler back from his crawl
        for (const char* pose : {"isIdl", "isCrawlIdle"}) babyAnimWashroom2->SetBool(pose, false);
    StopSource(&SoundsManager::wmSound);
    tapRunning_ = false;  // a wash cut short by the level's end does not block the next one
    CancelWash();  // nor finishes in it: a wash or a spread cut short drops its callbacks
    SetShown(dustTrayHand, false);
    SetShown(cleaning_machine_hand, false);
    SetShown(drops_hand, false);
}
