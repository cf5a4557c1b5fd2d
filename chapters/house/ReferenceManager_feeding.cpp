// Pouring, the coffee machine and the cup, stirring the cerelac and pouring it into the plate,
// spoon feeding at the baby chair, powder and vitamin drops at the cradle.

#include <cmath>
#include <initializer_list>

#include "chapters/house/EnvironmentManager.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "player/Baby.h"
#include "player/HandCameraSettings.h"
#include "player/rig/SmoothMouseLook.h"

namespace {
using VC = VariableConstants;
using Obj = wm::Ref<wm::GameObject>;

// Fill per second on the shared bar, so an unpaused run takes 1 / rate: 2.5 seconds at 0.4, 5 at
// 0.2 and about 3.3 at 0.3.
constexpr float kPourRate = 0.4f, kMachineRate = 0.2f, kStirRate = 0.2f, kDropsRate = 0.3f;
constexpr float kPoseAgainEvery = 0.2f;  // of the pour's fill
// Fill added in one go per cycle or spoonful, not per second. Powder needs four (0.25 to 1.0),
// drops two (0.51, 1.02) and the spoon three (0.35, 0.70, 1.05). The overshoot past 1 is harmless
// to the label because PercentText caps it at 100%.
constexpr float kPowderFill = 0.25f, kDropsFill = 0.51f, kSpoonfulFill = 0.35f;
constexpr int kSpoonfulShrink = 6;  // off the chair plate's food scale, per spoonful
constexpr glm::vec2 kFeedingBarAt{280, 140};

// Chore poses: player position, camera angles, hand-camera angles.
struct Pose {
    glm::vec3 at, view, hands;
};
constexpr Pose kCoffeeCup{{-8.554585f, 1.343895f, -26.37416f}, {6.36f, 148.773f, 0}, {0, 0, 0}};
constexpr Pose kMixing{{-9.879964f, 1.343894f, -26.19973f}, {10.196f, -85.997f, 0}, {0, 0, 0}};
constexpr Pose kIntoPlate{{-9.627181f, 1.343895f, -27.48703f}, {-5.09f, -80.496f, 0}, {0, 0, 0}};
constexpr Pose kCradle{{-8.409929f, 1.314654f, -19.33457f}, {41.723f, -176.952f, 0}, {0, 0, 0}};
constexpr Pose kBabyChair{{-5.10583f, 1.314654f, -26.36897f}, {28.3771f, 143.677f, 0}, {21.83f, 0, 0}};

// Does nothing for a null object or one without children, since GetChild(0) needs a child to
// return.
void ShowFirstChild(const Obj& o, bool on) {
    if (o && o->transform()->childCount() > 0) o->transform()->GetChild(0)->gameObject()->SetActive(on);
}

void Play(const wm::Ref<wm::ParticleSystem>& p) {
    if (p) p->Play();
}

void Stop(const wm::Ref<wm::ParticleSystem>& p) {
    if (p) p->Stop();
}

// Switches the particles' whole object on or off, unlike Play and Stop, which act on the system
// and leave its object alone.
void ShowParticles(const wm::Ref<wm::ParticleSystem>& p, bool on) {
    if (p) p->gameObject()->SetActive(on);
}

void StopWhenPlaying(const wm::Ref<wm::AudioSource>& s) {
    if (s && s->isPlaying()) s->Stop();
}

// Takes pointers to the refs so that a braced list copies none of them. The pointers come from
// members and are valid; the test inside is for a ref that holds no object.
void SetLayer(std::initializer_list<const Obj*> objects, int layer) {
    for (const Obj* o : objects)
        if (*o) (*o)->SetLayer(layer);
}

// Chores recognise the held item by its object name, so renaming such an object changes which
// branch runs. Empty hands match nothing.
bool Holds(const ReferenceManager& house, const char* name) { return house.BabyItem && house.BabyItem->name() == name; }

// The clip comes as a member pointer so that it is read from the manager after the null check; a
// caller passing the clip itself would have to repeat that check.
void PlayAtPlayer(SoundsManager::Clip SoundsManager::*clip, float volume) {
    if (auto* sounds = SoundsManager::Instance()) sounds->PlaySoundAtPlayerPosition(sounds->*clip, volume, false);
}

// Stopping the milk sound and stopping the player-position sound stop the same source.
void StopPlayerSound() {
    if (auto* sounds = SoundsManager::Instance()) sounds->StopMilkPouringSound();
}

void HandCameraDefault() {
    if (auto* camera = HandCameraSettings::Instance()) camera->SetHandCameraDefaultTransform();
}

// Runs `pose` and puts back the place the player returns to: a pose taken again while its
// chore runs must not make the chore's own spot the way back.
template <class F>
void KeepingReturnPlace(const Obj& saved, F&& pose) {
    // With no saved place there is nothing to protect, so the pose simply runs.
    if (!saved) return pose();
    auto* t = saved->transform();
    // Position and scale are copied by value before the pose can overwrite them. Rotation is not
    // kept, so whatever the pose writes there stays.
    const glm::vec3 place = t->position(), scale = t->localScale();
    pose();
    t->SetPosition(place);
    t->SetLocalScale(scale);
}
}  // namespace

// The names passed to Invoke in this file, such as "PlayMugParticles", appear here as plain
// strings. The compiler does not compare the two, so change both together.
void ReferenceManager::BindFeedingMethods(wm::MethodTable& t) {
    t.Add("PlayCoffeetoCupSound", &ReferenceManager::PlayCoffeetoCupSound);
    t.Add("PlayMugParticles", &ReferenceManager::PlayMugParticles);
    t.Add("PlayCerilacAnim", &ReferenceManager::PlayCerilacAnim);
    t.Add("StartCerilacAnim", &ReferenceManager::StartCerilacAnim);
    t.Add("PlayPowderSound", &ReferenceManager::PlayPowderSound);
    t.Add("OnCerilacPickup", &ReferenceManager::OnCerilacPickup);
    t.Add("OnCerilacFeed", &ReferenceManager::OnCerilacFeed);
    t.Add("OnBartending", &ReferenceManager::OnBartending);
    t.Add("OnBartendingEnd", &ReferenceManager::OnBartendingEnd);
    t.Add("OnDropsPlayEvent", &ReferenceManager::OnDropsPlayEvent);
}

// The strings are the keys the visitor sees, odd spellings included. Renaming a member leaves its
// key alone; changing a string changes the key.
void ReferenceManager::VisitFeeding(wm::FieldVisitor& v) {
    v.field("teaPack", teaPack);
    v.field("teaPackHand", teaPackHand);
    v.field("mugMachine", mugMachine);
    v.field("cupHand1", cupHand1);
    v.field("cupHand2", cupHand2);
    v.field("cerilacPackHand", cerilacPackHand);
    v.field("bowlHand", bowlHand);
    v.field("babyChair", babyChair);
    v.field("milkTextures", milkTextures);
    v.field("milkHand", milkHand);
    v.field("teaMaker", teaMaker);
    v.field("waterBowl", waterBowl);
    v.field("bowl", bowl);
    v.field("spoon", spoon);
    v.field("cerilacMat", cerilacMat);
    v.field("milkParticles", milkParticles);
    v.field("cofeeParticles", cofeeParticles);
    v.field("cerilacParticls", cerilacParticls);
    v.field("waterBotalParticles", waterBotalParticles);
    v.field("cofeeSprite", cofeeSprite);
    v.field("cupSteam", cupSteam);
    v.field("mugSteam", mugSteam);
    v.field("bowl_gun_layer", bowl_gun_layer);
    v.field("cerilacMatComplete", cerilacMatComplete);
    v.field("spoonHand", spoonHand);
    v.field("cerlacMatPlate", cerlacMatPlate);
    v.field("cerlacMatPlateHand", cerlacMatPlateHand);
    v.field("cerilacMatHand", cerilacMatHand);
    v.field("cerlacMatPlateChair", cerlacMatPlateChair);
    v.field("cerlacMatSpoon", cerlacMatSpoon);
    v.field("kitchenItemDrop", kitchenItemDrop);
    v.field("babyChairAnim", babyChairAnim);
    v.field("powderHands", powderHands);
    v.field("drop_particles", drop_particles);
}

// ---- pouring ----------------------------------------------------------------------------------------

void ReferenceManager::StartMilkAnim() {
    // One start serves the milk, cocoa, cereal and water pours. isMilkAdded closes it after the
    // last pour of a level, so the cocoa and cereal finishes leave that flag down to let the
    // second pour begin.
    if (!handsAnim || isMilkAdded) return;
    changeMilkPouringAngle();
    HideCFCanvas();
    // This also zeroes the shared progress, so a pour begins at 0% whatever the previous chore
    // left there.
    ShowProgressBar(kPourRate);
    auto* sounds = SoundsManager::Instance();
    // isPouringCerilac tells the cereal pour from the water pour of the same level.
    // ShowMilkingProgress reads it again at the end to choose the outcome, so it must not change
    // while the bar fills.
    if (currentLevel == VC::LEVEL_MAKE_CERILAC_SIMPLE && isPouringCerilac) {
        Play(cerilacParticls);
        PlayAtPlayer(&SoundsManager::grain_pour_sound, 1);
        PlayMilkpouringAnimation(true);
    } else {
        if (currentLevel == VC::LEVEL_MAKE_COFEE_SIMPLE && isAddingCoffee) {
            PlayAtPlayer(&SoundsManager::grain_pour_sound, 1);
            Play(cofeeParticles);
        } else if (sounds) {
            sounds->PlayMilkPouringSound();
        }
        PlayMilkpouringAnimation(true);
        if (currentLevel == VC::LEVEL_MAKE_CERILAC_SIMPLE)
            Play(waterBotalParticles);
        else
            ShowParticles(milkParticles, true);
    }
    // Raising this flag hands the pour to ShowMilkingProgress, which Update calls every frame. It
    // stands for every pour started here, not just milk.
    isAddingMilk = true;
}

void ReferenceManager::ShowMilkingProgress() {
    if (!isAddingMilk || isPaused) return;
    if (progress < 1) {
        // The first frame of a pour has progress 0, whose remainder is 0, so the pose is taken
        // again there. The wrapper keeps that second pose from replacing the return place that
        // ResetMilkPouringAngle is given at the end.
        if (std::fmod(progress, kPoseAgainEvery) == 0) KeepingReturnPlace(prevFpsPosition, [this] { changeMilkPouringAngle(); });
        return SetProgress();
    }
    // Reached on the frame after the fill got to 1. Clearing the flag first makes the finish run
    // once per pour.
    isAddingMilk = false;
    ShowParticles(milkParticles, false);
    // The bar and the cover must go before the outcomes below: MilkInMachine shows both again for
    // the coffee machine, and hiding them afterwards would leave that chore without its bar.
    HideProgressBar();
    ShowCFCanvas();
    if (currentLevel == VC::LEVEL_MAKE_COFEE_SIMPLE) {
        // Cocoa goes first: CocoaPoured lowers isAddingCoffee, so the next finished pour in this
        // level takes the milk branch.
        if (isAddingCoffee)
            CocoaPoured();
        else
            MilkInMachine();
    }
    if (currentLevel == VC::LEVEL_MAKE_CERILAC_SIMPLE) {
        if (isPouringCerilac)
            CerilacInBowl();
        else
            WaterInBowl();
    }
    StopPlayerSound();
    if (handsAnim) {
        PlayMilkpouringAnimation(false);
        ResetMilkPouringAngle(prevFpsPosition.get());
    }
    // The coffee and cerelac levels have set their flags and messages in their own handlers; what
    // follows belongs to the two feeder levels.
    if (currentLevel != VC::LEVEL_FEEDER_SIMPLE && currentLevel != VC::LEVEL_FEEDER_AND_BLANKET_TV) return;
    if (currentLevel == VC::LEVEL_FEEDER_SIMPLE) activatePath(9);
    isMilkAdded = true;
    VC::SetMessage(4);
}

// End of the first of the coffee's two pours. It makes the milk reachable and glowing for the
// second, and leaves isMilkAdded down because StartMilkAnim would refuse that pour otherwise.
void ReferenceManager::CocoaPoured() {
    isCoffeeAdded = true;
    isAddingCoffee = false;
    StopPlayerSound();
    if (auto* sounds = SoundsManager::Instance()) StopWhenPlaying(sounds->waterWashSound2);
    Stop(cofeeParticles);
    EnableGlow(8, true);
    VC::EnableCollider(milkKitchen.get(), true);
    VC::SetMessage(4);
}

void ReferenceManager::MilkInMachine() {
    isMilkAdded = true;
    StopPlayerSound();
    HideCFCanvas();  // the controls stay covered while the machine runs
    SetShown(milkHand, false);
    SetShown(milkKitchen, true);
    VC::SetMessage(5);
    ShowFirstChild(teaMaker, true);
    // Restarts the shared bar at 0 for the machine. ShowMakingCofeeProgress comes later in the
    // same Update, so the machine's first step can fall in the very frame that ended the milk
    // pour.
    StartMakingCoffeeAnim();
}

// Lowers isPouringCerilac so that the next pour counts as water, and opens the collider that the
// player needs for it.
void ReferenceManager::CerilacInBowl() {
    isPouringCerilac = false;
    isCerilacPoured = true;
    Stop(cerilacParticls);
    StopPlayerSound();
    SetShown(cerilacMat, true);
    PlayShampooAnimation(false);
    VC::EnableCollider(milkKitchen.get(), true);
    EnableGlow(8, true);
    VC::SetMessage(1);
}

// The bowl stops taking touches and the spoon starts, which makes stirring the next step;
// ShowShakeProgress swaps the two back. isMilkAdded goes up with iswaterAdded because it is the
// flag StartMilkAnim checks.
void ReferenceManager::WaterInBowl() {
    Stop(waterBotalParticles);
    SetShown(waterBowl, true);
    VC::EnableCollider(bowl.get(), false);
    VC::EnableCollider(spoon.get(), true);
    iswaterAdded = isMilkAdded = true;
    EnableGlow(60, true);
    StopPlayerSound();
    VC::SetMessage(2);
}

// ---- the coffee machine and the cup -----------------------------------------------------------------

void ReferenceManager::StartMakingCoffeeAnim() {
    ShowProgressBar(kMachineRate);
    if (auto* sounds = SoundsManager::Instance()) sounds->PlayCofeeMakingSound();
    // Restarts the cover's 10-second timer. The machine fills in about 5 seconds unpaused, so its
    // finish normally lifts the cover before the timer does.
    HideCFCanvas();
    isMakingCoffee = true;
}

void ReferenceManager::ShowMakingCofeeProgress() {
    if (currentLevel != VC::LEVEL_MAKE_COFEE_SIMPLE) return;
    // RunChore takes the flag by reference and clears it before calling this block, so the finish
    // runs once. The second argument makes the chore wait during a pause.
    RunChore(isMakingCoffee, true, [this] {
        if (auto* sounds = SoundsManager::Instance(); sounds && sounds->cofeeMachinSound) sounds->cofeeMachinSound->Stop();
        ShowFirstChild(teaMaker, false);
        ShowCFCanvas();
        isCofeeReady = true;
        EnableGlow(12, true);
        VC::SetMessage(6);
        HideProgressBar();
    });
}

void ReferenceManager::StartPouringCoffeeAnim() {
    if (!handsAnim || isCoffeeAddedToCup) return;
    ChangePlayerPosition(kCoffeeCup.at, kCoffeeCup.view, kCoffeeCup.hands);
    PlayShampooAnimation(true);
    ShowProgressBar(kPourRate);
    HideCFCanvas();
    // The sound starts after half a second and the fill after a whole one, since PlayMugParticles
    // raises isPouringCoffee. The bar therefore stands at 0% for the first second, and the pour
    // ends about 3.5 seconds after the start.
    Invoke("PlayCoffeetoCupSound", 0.5f);
    Invoke("PlayMugParticles", 1);
}

void ReferenceManager::PlayCoffeetoCupSound() {
    if (auto* sounds = SoundsManager::Instance()) sounds->PlayMilkPouringSound();
}

// More than an effect: the flag set here is what lets ShowCofeeProgress fill the bar.
void ReferenceManager::PlayMugParticles() {
    isPouringCoffee = true;
    Play(cupSteam);
    Play(mugSteam);
    ShowFirstChild(mugHand, true);
}

void ReferenceManager::ShowCofeeProgress() {
    RunChore(isPouringCoffee, true, [this] {
        Stop(mugSteam);
        ShowCFCanvas();
        SetShown(cofeeSprite, true);
        ShowFirstChild(mugHand, false);
        StopPlayerSound();
        HideProgressBar();
        if (!handsAnim) return;
        PlayShampooAnimation(false);
        ResetMilkPouringAngle(prevFpsPosition.get());
        if (currentLevel != VC::LEVEL_MAKE_COFEE_SIMPLE) return;
        isCoffeeAddedToCup = true;
        ShowCompleteDialog();
    });
}

// ---- stirring the cerelac and pouring it into the plate ---------------------------------------------

void ReferenceManager::StartShakeAnim(bool val) {
    // The first flag refuses a second start during the stirring, the second one after it. Both
    // matter, because isShaking drops again at the finish.
    if (isShaking || hasShaken) return;
    ShowProgressBar(kStirRate);
    ChangePlayerPosition(kMixing.at, kMixing.view, kMixing.hands);
    // ShowShakeProgress returns the same four objects to the default layer. An object added here
    // must be added there too, or it stays on this layer after the stirring.
    SetLayer({&bowl_gun_layer, &cerilacMat, &waterBowl, &cerilacMatComplete}, VC::GUN_LAYER);
    if (handsAnim) handsAnim->SetBool("isMixing", val);
    Invoke("PlayCerilacAnim", 1);
    HideCFCanvas();
    isShaking = true;
}

// Flips isOpen instead of setting it. It runs a second into a fill of about five, and StirredBack
// sets the flag to false at the end, so the next stirring opens the mix again.
void ReferenceManager::PlayCerilacAnim() {
    SetShown(cerilacMatComplete, true);
    if (!cerilacMatComplete) return;
    if (auto* animator = cerilacMatComplete->GetComponent<wm::Animator>())
        animator->SetBool("isOpen", !animator->GetBool("isOpen"));
}

void ReferenceManager::ShowShakeProgress() {
    if (currentLevel != VC::LEVEL_MAKE_CERILAC_SIMPLE) return;
    RunChore(isShaking, true, [this] {
        ShowCFCanvas();
        SetShown(cerilacMatComplete, true);
        SetShown(bowl, true);
        VC::EnableCollider(bowl.get(), true);
        VC::EnableCollider(spoon.get(), false);
        VC::EnableCollider(cerilacPack.get(), false);
        SetLayer({&bowl_gun_layer, &cerilacMat, &waterBowl, &cerilacMatComplete}, VC::Default_LAYER);
        HideProgressBar();
        EnableGlow(58, true);
        activatePath(30);
        if (handsAnim) StirredBack();
        hasShaken = true;
        // The spoon in the hand gives way to the one in the scene, and HasBabyItem drops with it
        // so that the hands count as free.
        SetShown(spoonHand, false);
        SetShown(spoon, true);
        HasBabyItem = false;
        isCerilacReady = true;
        VC::SetMessage(4);
    });
}

// Expects handsAnim to be set; the caller checks it. The separate cereal and water are hidden,
// leaving the mixed mass in the bowl.
void ReferenceManager::StirredBack() {
    handsAnim->SetBool("isMixing", false);
    ResetMilkPouringAngle(prevFpsPosition.get());
    SetShown(cerilacMat, false);
    SetShown(waterBowl, false);
    if (!cerilacMatComplete) return;
    if (auto* animator = cerilacMatComplete->GetComponent<wm::Animator>()) animator->SetBool("isOpen", false);
    cerilacMatComplete->SetActive(true);
}

// Prepares the cereal pour without running it: the bar stays at 0 until StartMilkAnim raises
// isAddingMilk, and the flag set here makes that pour count as cereal. The argument is ignored.
void ReferenceManager::StartCerilacAnim(bool) {
    PlayShampooAnimation(true);
    HideCFCanvas();
    ShowProgressBar(kPourRate);
    isPouringCerilac = true;
}

// Refused while the pour runs and after it is done. ShowCerilacProgress drops the first flag at
// the finish and raises the second in the feeding level.
void ReferenceManager::StartBowlCerilacAnim() {
    if (isPouringCerilacInPlate || hasPouredCerilacInPlate) return;
    if (handsAnim) handsAnim->SetBool("isBabyPicking", false);
    PlayBowlCerilacPouringAnim(true);
    ChangePlayerPosition(kIntoPlate.at, kIntoPlate.view, kIntoPlate.hands);
    ShowProgressBar(kPourRate);
    HideCFCanvas();
    isPouringCerilacInPlate = true;
    Play(cerilacBowlParticles);
}

// Has no level check of its own; the level matters in the finish, where the feeding level goes on
// to its next step.
void ReferenceManager::ShowCerilacProgress() {
    RunChore(isPouringCerilacInPlate, true, [this] {
        ShowCFCanvas();
        SetShown(cerlacMatPlate, true);
        SetShown(cerlacMatPlateHand, true);
        SetShown(cerilacMatHand, false);
        SetShown(cerilacMatComplete, false);
        StopPlayerSound();
        if (auto* sounds = SoundsManager::Instance()) StopWhenPlaying(sounds->waterWashSound1);
        HideProgressBar();
        if (!handsAnim) return;
        handsAnim->SetBool("isPouring", false);
        Stop(cerilacBowlParticles);
        PlayPickupAnimation(true);
        ResetMilkPouringAngle(prevFpsPosition.get());
        if (currentLevel != VC::LEVEL_FEED_CERILAC) return;
        VC::SetMessage(5);
        hasPouredCerilacInPlate = true;
        VC::EnableCollider(kitchenItemDrop.get(), true);
        EnableGlow(29, true);
    });
}

// ---- spoon feeding ----------------------------------------------------------------------------------

void ReferenceManager::PlayFeedingAnim() {
    // Stays up until OnCerilacFeed ends the spoonful, so repeated presses during the movement are
    // ignored.
    if (isFeeding) return;
    HideCFCanvas();
    isFeeding = true;
    if (ProgressPanel && ProgressPanel->transform()->parent())
        if (auto* holder = ProgressPanel->transform()->parent()->gameObject()->GetComponent<wm::RectTransform>())
            holder->SetAnchoredPosition(kFeedingBarAt);
    // Showing the bar writes 0% to it. After the first spoonful the panel is already up and reads
    // 35%, so it is left alone to keep the earlier spoonfuls visible.
    if (!ProgressPanel || !ProgressPanel->activeSelf()) ShowProgressBar(kPourRate);
    ChangePlayerPosition(kBabyChair.at, kBabyChair.view, kBabyChair.hands);
    if (auto* camera = HandCameraSettings::Instance()) camera->SetHandCameraTransform(HandCameraSettingType::Feeding);
    if (handsAnim) handsAnim->SetTrigger("isFeeding");
}

void ReferenceManager::OnCerilacPickup() {
    SetShown(cerlacMatSpoon, true);
    if (babyChairAnim) babyChairAnim->SetTrigger("isSitEating");
    PlayAtPlayer(&SoundsManager::baby_cerilac_eating_sound, 0.7f);
}

// One call ends one spoonful. The fill goes 0.35, 0.70, 1.05: the first two return the controls
// and light the next step, the third passes 1 and ends the feeding through FedUp.
void ReferenceManager::OnCerilacFeed() {
    if (!Holds(*this, "handSpoon")) return;
    ResetMilkPouringAngle(prevFpsPosition.get());
    if (powderLevel >= 1) return FedUp(false);
    SetShown(cerlacMatSpoon, false);
    powderLevel += kSpoonfulFill;
    ShowSteppedFill(powderLevel);
    // The counter grows 6, 12, 18 and is taken from the hand plate's scale, which stays unchanged
    // here, so the shrinking does not compound. From a scale of 20 the chair's plate becomes 14,
    // 8, then 2.
    cerlacScalecounter += kSpoonfulShrink;
    if (cerlacMatPlate && cerlacMatPlateChair) {
        // Never below nothing: a plate drawn smaller than the spoonfuls would turn inside out.
        const glm::vec3 left = cerlacMatPlate->transform()->localScale() - glm::vec3(static_cast<float>(cerlacScalecounter));
        cerlacMatPlateChair->transform()->SetLocalScale(glm::max(left, glm::vec3(0)));
    }
    ShowCFCanvas();
    isFeeding = false;
    if (powderLevel < 1) return EnableGlow(43, true);
    FedUp(true);
}

// The argument is false when the fill was already full on entry: the plate and the baby are then
// left as they are, and just the closing steps run.
void ReferenceManager::FedUp(bool lastSpoonful) {
    if (babyChairAnim) babyChairAnim->SetBool("isSitHappy", true);
    if (lastSpoonful) {
        SetShown(cerlacMatPlateChair, false);
        MakeBabyHappy();
    }
    hasFeeded = true;
    HandCameraDefault();
    SetShown(spoonHand, false);
    SetShown(spoon, true);
    HasBabyItem = false;
    ShowCompleteDialog();
}

// ---- powder and drops -------------------------------------------------------------------------------

void ReferenceManager::startPowderAnim() {
    const auto pose = [this] { ChangePlayerPosition(kCradle.at, kCradle.view, kCradle.hands); };
    // During and between the cycles the player stands in the pose already: the way back
    // stays where he came from.
    const bool midway = powdering || (powderLevel > 0 && powderLevel < 1);
    if (midway)
        KeepingReturnPlace(prevFpsPosition, pose);
    else
        pose();
    HideCFCanvas();
    // A call while a cycle is open renews the pose and the cover but adds no fill, so repeated
    // presses cannot speed the chore up.
    if (powdering) return;
    // The fill comes before the clip, so the first press already counts. Powder shows 25% at once,
    // then three clips lead to 50%, 75% and 100%, and the last fill ends the chore without a
    // fourth clip. Drops need one clip, between 0.51 and 1.02.
    OnBartendingEnd2();
    // Once powdered no clip runs, so no cycle may stand open: a later use finishes again.
    if (isPowderd) return;
    powdering = true;
    PlayPowderAnimation();
    Invoke("PlayPowderSound", 0.2f);
}

void ReferenceManager::OnBartending() {
    if (Holds(*this, "Powder")) {
        if (!powderEffect) return;
        // The effect is moved to the hands just before it plays, so it follows wherever they are
        // in this cycle.
        if (powderHands) powderEffect->transform()->SetPosition(powderHands->transform()->position());
        powderEffect->Play();
    } else if (Holds(*this, "drops")) {
        Play(drop_particles);
    }
}

// Closes the cycle and enters the next one. The flag must drop first, or startPowderAnim would
// return before adding the fill.
void ReferenceManager::OnBartendingEnd() {
    powdering = false;
    startPowderAnim();
}

// The held item decides which fill is added; with anything else in hand, nothing happens.
void ReferenceManager::OnBartendingEnd2() {
    if (Holds(*this, "Powder")) return PowderFill();
    if (Holds(*this, "drops")) DropsFill();
}

void ReferenceManager::PowderFill() {
    // Remembers whether this call did the filling. Quarters add up exactly to 1, so the fourth
    // call falls through to the finish; a call that finds the level already full finishes again
    // but skips the hand camera reset.
    const bool filling = powderLevel < 1;
    if (filling) {
        powderLevel += kPowderFill;
        ShowSteppedFill(powderLevel);
        if (powderLevel < 1) return;
    }
    MakeBabyHappy();
    isPowderd = true;
    ResetMilkPouringAngle(prevFpsPosition.get());
    if (filling) HandCameraDefault();
    // With the powder done, the diapers and the drawer become touchable for the steps that follow.
    for (const Obj* diaper : {&diapper1, &diapper2, &diapper3}) VC::EnableCollider(diaper->get(), true);
    if (auto* env = EnvironmentManager::Instance()) {
        VC::EnableCollider(env->drawer.get(), true);
        VC::EnableCollider(env->drawer_collider.get(), true);
    }
    HideProgressBar();
    HasBabyItem = false;
    ShowCFCanvas();
    if (currentLevel == VC::LEVEL_DIAPER_AND_POWDER) VC::SetMessage(5);
    if (currentLevel == VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES) VC::SetMessage(1);
    activatePath(35);
}

void ReferenceManager::DropsFill() {
    if (powderLevel < 1) {
        powderLevel += kDropsFill;
        ShowSteppedFill(powderLevel);
        if (powderLevel < 1) return;
    }
    MakeBabyHappy();
    isPowderd = true;
    // Powder, drops and spoonfuls share this level. Emptying it makes the next drops start from 0,
    // and startPowderAnim then no longer takes the player to be between cycles.
    powderLevel = 0;
    ResetMilkPouringAngle(prevFpsPosition.get());
    HasBabyItem = false;
    ShowCFCanvas();
    OnInstructionComplete();
}

void ReferenceManager::PlayPowderSound() {
    auto* sounds = SoundsManager::Instance();
    // The clip is the third in the list, so a shorter list means silence, not a read past its end.
    if (sounds && sounds->new_sounds.size() > 2) sounds->PlaySoundAtPlayerPosition(sounds->new_sounds[2], 0.75f, false);
}

void ReferenceManager::StartDropsAnim() {
    // Refuses a restart while the bar still fills, which would throw the fill back to 0.
    if (is_starting_progress && !is_progress_completed) return;
    PlayDropsAnimation(true);
    ChangePlayerPosition(kCradle.at, kCradle.view, kCradle.hands);
    // This is the rate that ShowMainProgress uses. The 0.4 given to ShowProgressBar sets
    // progressSpeed, which that path does not read, so the drops take about 3.3 seconds, not 2.5.
    progress_interval = kDropsRate;
    progress = 0;
    ShowProgressBar(0.4f);
    HideCFCanvas();
    is_progress_completed = false;
    // From here ShowMainProgress fills the bar. OnProgressComplete then picks FinishDrops by the
    // held item's name, so the drops must still be in the hand when the bar is full.
    is_starting_progress = true;
}

void ReferenceManager::OnDropsPlayEvent() { Play(drop_particles); }

// ShowMainProgress has already hidden the bar, lifted the cover and settled the flags before this
// runs, so just the drops' own effects are ended here.
void ReferenceManager::FinishDrops() {
    Stop(drop_particles);
    PlayDropsAnimation(false);
    if (auto* look = Look()) look->SetEnabled(true);
    MakeBabyHappy();
    OnInstructionComplete();
}

// ---- shared -----------------------------------------------------------------------------------------

void ReferenceManager::ShowSteppedFill(float fill) {
    // Draws a stepped fill without touching progress, which belongs to the per-frame chores. A
    // fill of 0.35 reads 35%, and 1.05 reads 100%.
    if (progressbar) progressbar->SetValue(fill);
    if (progressText) progressText->text = PercentText(fill);
}

void ReferenceManager::MakeBabyHappy() {
    // The cradle baby's own helper: it turns the baby and plays the happy sound.
    if (auto* component = baby ? baby->GetComponent<Baby>() : nullptr) component->SetBabyHappyAnim(true);
}

// Puts the props back but not the chore flags or powderLevel; a caller that wants a fresh chore
// has to reset those itself.
void ReferenceManager::ResetFeedingProps() {
    SetShown(milkHand, false);
    for (const Obj* prop : {&cerlacMatSpoon, &spoon, &bowl, &spoonHand, &cerilacMat, &cerilacMatHand,
                            &cerilacMatComplete, &waterBowl, &cerlacMatPlate, &cofeeSprite, &powderHands, &teaPackHand,
                            &mugMachine, &cupHand1, &cupHand2, &cerilacPackHand, &bowlHand, &babyChair})
        SetShown(*prop, false);
    for (const Obj* cup : {&cupHand1, &cupHand2}) VC::SetMateraial(cup->get(), 0);
    // The drop spot stays closed until ShowCerilacProgress opens it, once the plate has been
    // filled in the feeding level.
    VC::EnableCollider(kitchenItemDrop.get(), false);
    Stop(cofeeParticles);
    ShowParticles(milkParticles, false);
}
