// The kitchen chores that are not pouring: toasting, spreading butter and jelly, the kid's
// breakfast, roasting the chicken, the mother's meal against her hunger bar, and putting
// out the fires with the extinguisher.

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>

#include "chapters/house/OpenOven.h"
#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/house/ToyPickup1.h"
#include "core/Kid.h"
#include "core/SetShown.h"
#include "core/SetUsable.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/audio/AudioSource.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace {
using VC = VariableConstants;
using Obj = wm::Ref<wm::GameObject>;

// Each rate goes to ShowProgressBar when its chore starts, so a higher number means a shorter
// chore.
constexpr float kToastRate = 0.6f, kSpreadRate = 0.5f, kKidEatRate = 0.2f, kRoastRate = 0.3f;
// Multiplied by the frame's delta time, so a flame fading from 1 to 0 takes 1 / 0.4 = 2.5 seconds.
constexpr float kFireFadeRate = 0.4f;
// From an empty bar and with no decay, six bites give 0.9 and the seventh passes 1. One bite is
// worth 75 calls of DecreaseHealth (0.15 / 0.002).
constexpr float kBite = 0.15f, kHungerDecay = 0.002f;
constexpr float kJellyColliderDelay = 0.5f, kKidEatSoundDelay = 1.5f, kOvenStartDelay = 1.3f;
constexpr float kSpriteFadeStep = 0.02f;  // per frame, as the spread's clip was made for

// Null when the object is empty or has no renderer, so callers must test the result before using
// it.
std::shared_ptr<wm::Material> MaterialOf(const Obj& obj) {
    auto* renderer = obj ? obj->GetComponent<wm::Renderer>() : nullptr;
    return renderer ? renderer->material() : nullptr;
}

// White stands in for a missing material, so callers can read a colour without a null check of
// their own.
wm::Color ColorOf(const Obj& obj) {
    auto material = MaterialOf(obj);
    return material ? material->color() : wm::Color::White();
}

// The colour comes in by value, so replacing its alpha leaves the caller's copy alone. An object
// without a material is skipped.
void Tint(const Obj& obj, wm::Color color, float alpha) {
    color.a = alpha;
    if (auto material = MaterialOf(obj)) material->SetColor(color);
}

// The objects of one spread, butter or jelly.
struct Spread {
    // The spoon and spoonHand are shown in turn, one hidden while the other is visible. The sprite
    // gains alpha as onSpoon loses it. The refs are held by value, so a callback can keep a whole
    // Spread after the function that built it has returned.
    Obj jar, spoon, spoonHand, sprite, onSpoon;
};

// The braces fill Spread by position, so this order must match the order of its members; a swap
// would still compile, since they share one type.
Spread Butter(const ReferenceManager& h) {
    return {h.butter_jar, h.butter_spoon, h.butter_spoon_hand, h.butter_sprite, h.butterOnHandSpoon};
}

Spread Jelly(const ReferenceManager& h) {
    return {h.jelly_jar, h.jelly_spoon, h.jelly_spoon_hand, h.jelly_sprite, h.jellyOnHandSpoon};
}

// The spread's alpha follows the fill and the spoon's the rest of it.
void Blend(const Spread& s, wm::Color spread, wm::Color spoon, float fill) {
    // At a fill of 0.25 the spoon's load has alpha 0.75 and the layer on the toast 0.25. Both base
    // colours come from the caller, so repeated calls change the alpha and never drift in hue.
    Tint(s.onSpoon, spoon, 1 - fill);
    Tint(s.sprite, spread, fill);
}

// Fades the sprite's alpha in from where it is, one step a frame.
wm::Coroutine FadeIn(Obj sprite) {
    // The sprite is taken by value because the coroutine outlives the call that started it. Alpha
    // is read back each frame, so the fade resumes from whatever is there; from 0 it needs about
    // 50 frames at 0.02 a step.
    while (sprite && ColorOf(sprite).a < 1) {
        wm::Color c = ColorOf(sprite);
        Tint(sprite, c, c.a + kSpriteFadeStep);
        co_await wm::NextFrame{};
    }
}

void StartFadeIn(ReferenceManager& house, const Obj& sprite) {
    // Alpha drops to 0 before the sprite is shown, otherwise it could appear at its old strength
    // before the fade begins.
    Tint(sprite, ColorOf(sprite), 0);
    SetShown(sprite, true);
    house.StartCoroutine(FadeIn(sprite));
}
}  // namespace

// The strings are the names by which these methods are asked for, as in the Invoke calls for
// ApplyJellyCollider, PlayKidEatSound and PlayOven. When renaming a method, keep its string and
// every use of it in step.
void ReferenceManager::BindKitchenMethods(wm::MethodTable& t) {
    t.Add("OnPickingUp", &ReferenceManager::OnPickingUp);
    t.Add("OnToasterAnimEnd", &ReferenceManager::OnToasterAnimEnd);
    t.Add("OnEFFinishEvent", &ReferenceManager::OnEFFinishEvent);
    t.Add("PlayToaster", &ReferenceManager::PlayToaster);
    t.Add("PlayButterApplyAnim", &ReferenceManager::PlayButterApplyAnim);
    t.Add("PlayJellyApplyAnim", &ReferenceManager::PlayJellyApplyAnim);
    t.Add("ApplyJellyCollider", &ReferenceManager::ApplyJellyCollider);
    t.Add("OnButterApplyMidEvent", &ReferenceManager::OnButterApplyMidEvent);
    t.Add("OnJellyApplyMidEvent", &ReferenceManager::OnJellyApplyMidEvent);
    t.Add("OnButterApplyOnToastStart", &ReferenceManager::OnButterApplyOnToastStart);
    t.Add("OnJellyApplyOnToastStart", &ReferenceManager::OnJellyApplyOnToastStart);
    t.Add("OnButterAppliedEvent", &ReferenceManager::OnButterAppliedEvent);
    t.Add("OnJellyAppliedEvent", &ReferenceManager::OnJellyAppliedEvent);
    t.Add("PlayKidEatAnim", &ReferenceManager::PlayKidEatAnim);
    t.Add("PlayKidEatSound", &ReferenceManager::PlayKidEatSound);
    t.Add("StartOvenProgress", &ReferenceManager::StartOvenProgress);
    t.Add("PlayOven", &ReferenceManager::PlayOven);
    t.Add("DecreaseHealth", &ReferenceManager::DecreaseHealth);
    t.Add("PlayFireExtinguisher", &ReferenceManager::PlayFireExtinguisher);
}

// Each member is paired with a key of the same spelling, odd ones such as toast_2_pn_plate
// included. Changing a key changes what the visitor sees, even if the member stays the same.
void ReferenceManager::VisitKitchen(wm::FieldVisitor& v) {
    v.field("toast_1_hand", toast_1_hand);
    v.field("toasts_plate_hand", toasts_plate_hand);
    v.field("jam_hand", jam_hand);
    v.field("jam_table", jam_table);
    v.field("tablePickup", tablePickup);
    v.field("chickenHand", chickenHand);
    v.field("chickenSteam", chickenSteam);
    v.field("chickenSteamTable", chickenSteamTable);
    v.field("bag_hand", bag_hand);
    v.field("basketHand", basketHand);
    v.field("WMPickup_", WMPickup_);
    v.field("WMDoorAnim", WMDoorAnim);
    v.field("fire_extinguisher_hand", fire_extinguisher_hand);
    v.field("toast_1_in_plate", toast_1_in_plate);
    v.field("toast_2_pn_plate", toast_2_pn_plate);
    v.field("toast_slice_kids_hand", toast_slice_kids_hand);
    v.field("butter_spoon", butter_spoon);
    v.field("butter_spoon_hand", butter_spoon_hand);
    v.field("butter_sprite", butter_sprite);
    v.field("butterOnHandSpoon", butterOnHandSpoon);
    v.field("jelly_spoon", jelly_spoon);
    v.field("jelly_spoon_hand", jelly_spoon_hand);
    v.field("jelly_sprite", jelly_sprite);
    v.field("jellyOnHandSpoon", jellyOnHandSpoon);
    v.field("oven_door", oven_door);
    v.field("spotLight", spotLight);
    v.field("chickenOven", chickenOven);
    v.field("fireParticles", fireParticles);
    v.field("fire_extinguisher_particles", fire_extinguisher_particles);
    v.field("fire_flame_color", fire_flame_color);
}

void ReferenceManager::ResetKitchenChores() {
    // The list holds pointers to the members, so the refs themselves aren't copied to build it.
    for (const Obj* o : {&butter_spoon, &jelly_spoon, &butter_spoon_hand, &jelly_spoon_hand, &toast_1_in_plate,
                         &toast_2_pn_plate, &toast_slice_kids_hand, &chickenOven, &spotLight})
        SetShown(*o, false);
    // ResetFlags doesn't clear this one, so a spread cut short by leaving the level depends on
    // this line.
    isApplyButter_bread = false;
    ResetPickupHands();
}

void ReferenceManager::ResetPickupHands() {
    for (const Obj* o : {&toast_1_hand, &toasts_plate_hand, &jam_hand, &jam_table, &chickenHand, &bag_hand,
                         &basketHand, &fire_extinguisher_hand})
        SetShown(*o, false);
    // the second bread rides on the first in hand; it goes with the level too
    if (toast_1_hand && toast_1_hand->transform()->childCount() > 0)
        toast_1_hand->transform()->GetChild(0)->gameObject()->SetActive(false);
    // The pickup spot on the table starts out unusable, and a set-up that needs it must turn it
    // on.
    SetUsable(tablePickup, false);
    // Neither hasCup nor clothCount is among the values ResetFlags clears, so both are put back
    // here with the hands they go with.
    hasCup = false;
    clothCount = 0;
}

// Undoes what a finished spread leaves behind: Blend ends with the toast layer opaque and the
// spoon's load transparent, so here the layer goes to 0 and the load back to 1, each keeping its
// own colour.
void ReferenceManager::StageBreakfastSpreads() {
    for (const Spread& s : {Butter(*this), Jelly(*this)}) {
        SetShown(s.spoon, true);
        SetShown(s.spoonHand, false);
        Tint(s.sprite, ColorOf(s.sprite), 0);
        Tint(s.onSpoon, ColorOf(s.onSpoon), 1);
    }
}

// ---- toast ----------------------------------------------------------------------------------------

// The bar fills unseen and the controls stay usable; a second start begins the fill again.
void ReferenceManager::PlayToaster() {
    if (auto* sounds = SoundsManager::Instance()) sounds->PlayToasterStartSound();
    ShowProgressBar(kToastRate);
    // Hidden after the bar is started, so that whatever ShowProgressBar does to the panel, it ends
    // up out of sight.
    SetShown(ProgressPanel, false);
    // This flag is what ShowToasterProgress hands to RunChore, so the chore isn't under way until
    // it is set.
    isToasting_bread = true;
}

// Hands RunChore the running flag and the work to do at the end. The second argument is true here
// and false for the roast, which carries on through a pause.
void ReferenceManager::ShowToasterProgress() {
    RunChore(isToasting_bread, true, [this] {
        hasToasted = true;
        if (auto* sounds = SoundsManager::Instance()) {
            // The start sound is cut first, so that it doesn't run on under the stop sound.
            if (sounds->toaster_start_sound) sounds->toaster_start_sound->Stop();
            sounds->PlayToasterStopSound();
        }
        HideProgressBar();
        EnableGlow(64, true);
        SetShown(toast1, true);
        SetShown(toast2, true);
        SetUsable(toaster, false);
        ShowCFCanvas();
        // The first toast is picked first.
        SetUsable(toast1, true);
        // The second toast stays locked until the jelly is on; PlayJellyApplyAnim's finish or
        // OnJellyAppliedEvent unlocks it.
        SetUsable(toast2, false);
    });
}

// The hands' toaster clip has ended; the toaster's own bar carries the chore.
void ReferenceManager::OnToasterAnimEnd() {}

// ---- butter and jelly -----------------------------------------------------------------------------

namespace {
// The start shared by both spreads; `finish` runs once the spread is on the toast.
void StartSpread(ReferenceManager& house, const Spread& s, std::function<void()> finish) {
    // The jar is locked first, so the same spread can't be started again from it while the bar
    // fills.
    SetUsable(s.jar, false);
    house.HideCFCanvas();
    SetShown(s.spoonHand, true);
    SetShown(s.spoon, false);
    house.SetApplyButterAnim(true);
    // Both colours are read once, before any tinting, and the callbacks keep them. Every later
    // Blend then starts from the same base colours and sets just the alpha.
    const wm::Color spread = ColorOf(s.sprite), spoon = ColorOf(s.onSpoon);
    // Made transparent before it is shown, so the toast doesn't flash a full layer at the start.
    Tint(s.sprite, spread, 0);
    SetShown(s.sprite, true);
    // The bar must be shown before the progress loop starts, because the loop fills at the rate
    // given here.
    house.ShowProgressBar(kSpreadRate);
    // Everything is captured by value since the callbacks run after this function has returned.
    // The last one blends once more with the final fill before calling finish, so the layer is at
    // its end value when the chore closes.
    house.ShowButterApplyProgress([s, spread, spoon](float p) { Blend(s, spread, spoon, p); },
                                  [s, spread, spoon, finish = std::move(finish)](float p) {
                                      Blend(s, spread, spoon, p);
                                      finish();
                                  });
    house.isApplyButter_bread = true;
}
}  // namespace

// The finish reverses StartSpread: the spoon goes back to its place, the bar closes and the
// controls return. The butter jar stays locked, since the butter is needed once.
void ReferenceManager::PlayButterApplyAnim() {
    StartSpread(*this, Butter(*this), [this] {
        isApplyButter_bread = false;
        SetShown(butter_spoon_hand, false);
        HideProgressBar();
        ShowCFCanvas();
        SetShown(butter_spoon, true);
        SetApplyButterAnim(false);
        VC::SetMessage(2);
        EnableGlow(71, true);
        // The jelly jar opens after a pause of 0.5 rather than at once, which keeps the order
        // butter first, then jelly.
        Invoke("ApplyJellyCollider", kJellyColliderDelay);
    });
}

// Ends like the butter, except that the next step opens at once: the second toast is unlocked here
// instead of through a delayed call.
void ReferenceManager::PlayJellyApplyAnim() {
    StartSpread(*this, Jelly(*this), [this] {
        isApplyButter_bread = false;
        SetShown(jelly_spoon, true);
        SetShown(jelly_spoon_hand, false);
        HideProgressBar();
        SetApplyButterAnim(false);
        ShowCFCanvas();
        VC::SetMessage(3);
        EnableGlow(72, true);
        // The second toast is picked next.
        SetUsable(toast2, true);
    });
}

// The spread shares the wash's callback loop, filling at the rate its bar was shown with and
// drawing the main bar as it goes.
void ReferenceManager::ShowButterApplyProgress(std::function<void(float)> onProgressUpdate,
                                               std::function<void(float)> onProgressConmplete) {
    // The wrapper draws the bar and its text before passing the fill on, and the update callback
    // may be empty. The completion callback goes through unwrapped, so it must do its own last
    // drawing, as StartSpread's does with Blend.
    ShowWasingProgress(
        [this, update = std::move(onProgressUpdate)](float p) {
            if (progressbar) progressbar->SetValue(p);
            if (progressText) progressText->text = PercentText(p);
            if (update) update(p);
        },
        std::move(onProgressConmplete));
}

void ReferenceManager::ApplyJellyCollider() { SetUsable(jelly_jar, true); }

// Makes the same swap of spoons as StartSpread. Both set fixed states instead of toggling, so it
// doesn't matter which runs first or whether both do.
void ReferenceManager::OnButterApplyMidEvent() {
    SetShown(butter_spoon, false);
    SetShown(butter_spoon_hand, true);
}

void ReferenceManager::OnJellyApplyMidEvent() {
    SetShown(jelly_spoon, false);
    SetShown(jelly_spoon_hand, true);
}

// The fade and Blend write the same sprite alpha, so when both run, the later write in a frame is
// the one that shows.
void ReferenceManager::OnButterApplyOnToastStart() { StartFadeIn(*this, butter_sprite); }

void ReferenceManager::OnJellyApplyOnToastStart() { StartFadeIn(*this, jelly_sprite); }

// Opens the jelly jar directly, with the same effect as ApplyJellyCollider but no delay.
void ReferenceManager::OnButterAppliedEvent() {
    SetUsable(jelly_jar, true);
    ShowCFCanvas();
}

void ReferenceManager::OnJellyAppliedEvent() {
    ShowCFCanvas();
    SetUsable(toast2, true);
}

// ---- the kid's breakfast --------------------------------------------------------------------------

namespace {
// Null when there is no kid or no Kid component on or under him; callers then skip the animation
// and carry on with the chore.
Kid* KidOf(const Obj& kid) { return kid ? kid->GetComponentInChildren<Kid>() : nullptr; }
}  // namespace

// The kid eats with the controls left as they are.
void ReferenceManager::PlayKidEatAnim() {
    // One slice in the hand stands for both toasts, so the two on the plate are hidden together.
    SetShown(toast_slice_kids_hand, true);
    SetShown(toast_1_in_plate, false);
    SetShown(toast_2_pn_plate, false);
    if (auto* kid = KidOf(active_kid)) kid->PlayKidEatingAnim(true);
    Invoke("PlayKidEatSound", kKidEatSoundDelay);
    ShowProgressBar(kKidEatRate);
    // Set once the bar is ready; from here ShowKidEatingProgress can bring the meal to its end.
    is_kid_eating = true;
}

void ReferenceManager::PlayKidEatSound() {
    // The kid is tested here and not when the call was scheduled, since he may have changed during
    // the 1.5 delay.
    if (auto* sounds = SoundsManager::Instance(); sounds && active_kid)
        sounds->PlaySoundAtpostion(active_kid->transform(), sounds->mom_eating_sound, 0.8f, false);
}

void ReferenceManager::ShowKidEatingProgress() {
    RunChore(is_kid_eating, true, [this] {
        if (auto* kid = KidOf(active_kid)) kid->PlayKidEatingAnim(false);
        // The result is recorded before the complete dialog opens, so code that runs from the
        // dialog finds the meal done.
        has_kid_eated = true;
        HideProgressBar();
        ShowCompleteDialog();
    });
}

// ---- the oven -------------------------------------------------------------------------------------

namespace {
OpenOven* DoorOf(const Obj& door) { return door ? door->GetComponent<OpenOven>() : nullptr; }
}  // namespace

void ReferenceManager::StartOvenProgress() {
    ShowProgressBar(kRoastRate);
    // A door that is already closed is left alone. The roast itself waits for PlayOven, 1.3 later,
    // which gives the door time to shut.
    if (auto* oven = DoorOf(oven_door); oven && oven->isDoorOpen()) oven->SetOven(false);
    Invoke("PlayOven", kOvenStartDelay);
}

void ReferenceManager::PlayOven() {
    if (auto* sounds = SoundsManager::Instance()) sounds->PlayOvenSound();
    HideCFCanvas();
    // Until this is set the bar shown by StartOvenProgress has no chore behind it, so it is the
    // real start of the roast.
    isChickenRoasting = true;
    SetShown(spotLight, true);
    if (auto* oven = DoorOf(oven_door)) oven->SetOvenRotation(true);
}

bool ReferenceManager::TakeChicken(wm::GameObject* taken) {
    // With unwashed hands the method leaves before touching anything, so the chicken stays where
    // it was and the caller gets false.
    if (!isHandWashed) {
        showErrorMsg();
        return false;
    }
    // The sound is placed from the chicken's position before the object is switched off. A null
    // chicken skips this, but the hand model and flags are still set.
    if (taken) PickupSounds::PickupAt(taken->transform()->position());
    HoldItem(taken);
    if (taken) taken->SetActive(false);
    hasChicken = true;
    SetShown(chickenHand, true);
    PlayPickupAnimation(true);
    // A roasted chicken gives 1 and a raw one 0. The value goes to both the hand and the table
    // model, so the look stays the same when the chicken is set down.
    const float roasted = isChickenRoasted ? 1.0f : 0.0f;
    VC::SetMateraial(chickenHand.get(), roasted);
    VC::SetMateraial(chickenTable.get(), roasted);
    return true;
}

// The roast goes on while the level is paused.
void ReferenceManager::ShowChickenRoastingProgress() {
    if (currentLevel != VC::LEVEL_CHICKEN_OVEN) return;
    RunChore(isChickenRoasting, false, [this] {
        ShowCFCanvas();
        SetShown(spotLight, false);
        auto* oven = DoorOf(oven_door);
        // The turning stops before the door opens further down, and the same lookup serves both
        // steps.
        if (oven) oven->SetOvenRotation(false);
        if (auto* sounds = SoundsManager::Instance()) {
            if (sounds->ovenSound) sounds->ovenSound->Stop();
            if (fpsPlayer) sounds->PlaySoundAtpostion(fpsPlayer->transform(), sounds->oven_end_sound, 0.7f, false);
        }
        HideProgressBar();
        // TakeChicken reads this to choose the look of the chicken it puts in the hand.
        isChickenRoasted = true;
        VC::SetMessage(2);
        VC::SetMateraial(chickenOven.get(), 1);
        if (oven) oven->SetOven(true);
        EnableGlow(62, true);
    });
}

// ---- the mother's meal ----------------------------------------------------------------------------

// The hands' picking event: a bite of the food picked in the meal level, else the held toy
// leaves the hand.
void ReferenceManager::OnPickingUp() {
    // The test on destroyableObj here is what lets EatBite use it without a check of its own.
    if (currentLevel == VC::LEVEL_FOOD_SIMPLE && destroyableObj) return EatBite();
    if (!HasBabyItem || !BabyItem) return;
    if (auto* toy = BabyItem->GetComponent<ToyPickup1>()) toy->DropItem();
}

void ReferenceManager::EatBite() {
    // An inactive food has already been eaten, so a repeated event for it adds nothing to the bar.
    if (!destroyableObj->activeSelf()) return;
    destroyableObj->SetActive(false);
    if (auto* sounds = SoundsManager::Instance(); sounds && fpsPlayer)
        sounds->PlaySoundAtpostion(fpsPlayer->transform(), sounds->mom_eating_sound, 0.7f, false);
    HungerLevel += kBite;
    if (healthBar) healthBar->SetValue(HungerLevel);
    if (healthProgress && !healthProgress->activeSelf()) healthProgress->SetActive(true);
    if (healthText) healthText->text = PercentText(HungerLevel);
    // Fullness is judged by what the bar holds after the update, and by the raw level when there
    // is no bar.
    const float shown = healthBar ? healthBar->value() : HungerLevel;
    // The hunger bar can fall and fill again, so foodCompleted keeps the dialog from opening a
    // second time until ResetFlags clears it.
    if (shown < 1 || foodCompleted) return;
    foodCompleted = true;
    ShowCompleteDialog();
}

// The level drops on every call, but the bar is redrawn only while it is on screen; the next bite
// brings it up to date.
void ReferenceManager::DecreaseHealth() {
    HungerLevel -= kHungerDecay;
    if (healthBar && healthBar->gameObject()->activeInHierarchy()) healthBar->SetValue(HungerLevel);
}

// ---- the fires ------------------------------------------------------------------------------------

namespace {
// The sign is tested before the cast, so a negative id never becomes a huge unsigned one. With
// three entries 0 to 2 pass; with an empty list nothing does.
bool InRange(int id, size_t size) { return id >= 0 && static_cast<size_t>(id) < size; }

// Flames and fires share one index but sit in two lists, so each list is checked against its own
// size.
wm::ParticleSystem* FlamesOf(const ReferenceManager& h, int id) {
    return InRange(id, h.fireParticles.size()) ? h.fireParticles[static_cast<size_t>(id)].get() : nullptr;
}

// The flames are stopped outside the test on the fire object, so they go out even if that entry is
// empty.
void PutOut(const ReferenceManager& h, int id) {
    if (!InRange(id, h.fireObjects.size())) return;
    if (const Obj& fire = h.fireObjects[static_cast<size_t>(id)]) {
        fire->SetActive(false);
        if (auto* crackle = fire->GetComponent<wm::AudioSource>()) crackle->Stop();
    }
    if (auto* flames = FlamesOf(h, id)) flames->Stop();
}

// The marker goes to the first fire, in list order, that still burns; with none it stays.
void MarkFirstBurning(ReferenceManager& h) {
    // An active object counts as burning, so a fire must be put out before this is called or it
    // could be marked again.
    const auto burning =
        std::find_if(h.fireObjects.begin(), h.fireObjects.end(), [](const Obj& f) { return f && f->activeSelf(); });
    if (burning != h.fireObjects.end()) h.SetMapPoint((*burning)->transform()->position());
}
}  // namespace

void ReferenceManager::PlayFireExtinguisher() {
    // The index of the chosen fire is kept in current_plate_id, which has to be set before the
    // spray starts.
    if (!InRange(current_plate_id, fireObjects.size())) return;
    const Obj& fire = fireObjects[static_cast<size_t>(current_plate_id)];
    // A fire already out is refused; otherwise it would be counted twice towards the end of the
    // level.
    if (!fire || !fire->activeSelf()) return;
    HideCFCanvas();
    PlayFEPlayAnimation();
    if (fire_extinguisher_particles) fire_extinguisher_particles->Play();
    if (auto* sounds = SoundsManager::Instance())
        sounds->PlaySoundAtPlayerPosition(sounds->fire_estinguisher_sound, 0.8f, false);
    // Starts full, because here progress is the strength left in the flame. Spraying a fire that
    // still burns sets it back to 1.
    progress = 1;
    is_finishing_fire = true;
}

// The sprayed flame fades with the fill, which counts down.
void ReferenceManager::ShowFireFinishProgress() {
    if (!is_finishing_fire || isPaused || currentLevel != VC::LEVEL_EXTINGUISH_FIRE) return;
    // The fire is looked up again on each call, so current_plate_id must not change until the fade
    // ends, or another fire would be put out.
    wm::ParticleSystem* flames = FlamesOf(*this, current_plate_id);
    if (progress > 0) {
        // At 0.02 seconds a frame each step takes off 0.008, about 125 frames in all. The clamp
        // keeps one very long frame from taking off more than 1.
        progress -= std::clamp(kFireFadeRate * wm::Time::deltaTime(), 0.0f, 1.0f);
        fire_flame_color.a = progress;
        if (flames) flames->main.startColor = fire_flame_color;
        // The finishing steps wait for the next call, the first to find progress at or below 0.
        return;
    }
    is_finishing_fire = false;
    PutOut(*this, current_plate_id);
    // One colour serves all the flames, so its alpha goes back to 1 for the next fire, and this
    // flame gets it back too.
    fire_flame_color.a = 1;
    if (flames) flames->main.startColor = fire_flame_color;
    VC::SetMessage(2);
    ++fireCounter;
    // Comes after PutOut, so the fire just finished is no longer a candidate for the marker.
    MarkFirstBurning(*this);
    // The counter is compared with the length of the whole list, which relies on each fire adding
    // exactly one.
    if (fireCounter >= static_cast<int>(fireObjects.size())) ShowCompleteDialog();
}

// Returns the controls that PlayFireExtinguisher hid. The fade runs on its own clock, so this may
// come before or after the fire is out.
void ReferenceManager::OnEFFinishEvent() {
    ShowCFCanvas();
    if (auto* sounds = SoundsManager::Instance()) sounds->StopFpsPositionSound(false);
}
