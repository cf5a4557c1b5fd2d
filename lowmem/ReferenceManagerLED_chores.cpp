// The low-memory house's timed chores: the diaper thrown into the bin, the hand wash, the
// toilet's bar and flush, the music for the baby and the fading fires.

#include <algorithm>
#include <string>

#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "lowmem/ReferenceManagerLED.h"
#include "lowmem/SoundsManagerLED.h"
#include "player/Baby.h"

namespace led {

using VC = VariableConstants;

namespace {
constexpr float kThrowMoment = 0.5f;  // the hands' throw reaches the bin
constexpr float kFlushDelay = 1;
// Seconds from the start of the music chore. The last step is queued from the second one, so it
// waits 4 - 3 = 1 s.
constexpr float kMusicStart = 1, kMusicPlayed = 3, kMusicDone = 4;
constexpr float kPhoneVolume = 0.8f;

Baby* BabyOf(const wm::Ref<wm::GameObject>& baby) { return baby ? baby->GetComponent<Baby>() : nullptr; }
}  // namespace

// Invoke in the chores finds its targets by these strings, so a renamed entry must change in both
// places.
void ReferenceManagerLED::BindChoreMethods(wm::MethodTable& t) {
    t.Add("ThrowObject", &ReferenceManagerLED::ThrowObject);
    t.Add("StartFlush", &ReferenceManagerLED::StartFlush);
    t.Add("PlayFavSound", &ReferenceManagerLED::PlayFavSound);
    t.Add("OnFavSoundPlayed", &ReferenceManagerLED::OnFavSoundPlayed);
    t.Add("OnMusicDone", &ReferenceManagerLED::OnMusicDone);
    t.Add("onErrorOk", &ReferenceManagerLED::onErrorOk);
}

void ReferenceManagerLED::OnThrowObject() {
    heard.emplace_back("OnThrowObject");
    // The call is recorded each time, but a throw counts once: a second event finds the flag
    // cleared and queues nothing.
    if (!throwPending) return;
    throwPending = false;
    Invoke("ThrowObject", 0);
}

// No hands rig plays the throw here: the bin takes the diaper at the throw's moment.
void ReferenceManagerLED::StartThrowAnim(wm::Transform*) {
    throwPending = true;
    Invoke("OnThrowObject", kThrowMoment);
}

void ReferenceManagerLED::ThrowObject() {
    SetShown(diapperHand, false);
    // HasBabyItem and BabyItem are cleared together, since a pickup is refused while the flag is
    // set.
    HasBabyItem = false;
    BabyItem = nullptr;
    isThrownToBasket = true;
    SetHandsTexture(0);
    activatePath(10);
    SetMapPoint(2);
    SetMessage(2);
}

void ReferenceManagerLED::StartWashHandAnim() {
    // A use during or after the wash is ignored, so the bar cannot restart. At 0.4 per second it
    // fills in 1 / 0.4 = 2.5 s.
    if (isWashingHand || isHandWashed) return;
    isWashingHand = true;
    ShowProgressBar(kHandWashSpeed);
    SetShown(hose1, true);
    if (auto* sounds = SoundsManagerLED::Instance()) sounds->PlayWaterWashSound1();
}

void ReferenceManagerLED::StartPoopAnim() {
    // Needs wanaPoop set beforehand; without it, or once the chore is running or done, the use
    // only gives the error sound.
    if (!wanaPoop || isPooping || isPooped) {
        if (auto* sounds = SoundsManagerLED::Instance()) sounds->PlayErrorSound();
        return;
    }
    isPooping = true;
    ShowPoopFill(1);
    if (auto* sounds = SoundsManagerLED::Instance()) {
        sounds->PlayPoopSound();
        sounds->PlayFartSound();
    }
}

void ReferenceManagerLED::startFlushSound() {
    if (isPoopFlushed) return;
    // The player may flush before the timer set in Pooped fires. The queued call is dropped, and
    // isPoopFlushed stops a repeat in either order.
    CancelInvoke("StartFlush");
    StartFlush();
}

void ReferenceManagerLED::StartFlush() {
    if (isPoopFlushed) return;
    SetShown(poopToilet, false);
    isPoopFlushed = true;
    SetMessage(2);
    if (auto* sounds = SoundsManagerLED::Instance()) sounds->PlayToiletFlushSound();
    SetMapPoint(2);
    activatePath(26);
}

void ReferenceManagerLED::PlayMusicAnim() {
    // The two timers block a restart for the first 3 s, and isFavSoundPlayed blocks it from then
    // on.
    if (isFavSoundPlayed || IsInvoking("PlayFavSound") || IsInvoking("OnFavSoundPlayed")) return;
    if (Baby* b = BabyOf(baby)) {
        b->SetBabyCryAnim(false);
        b->SetBabySitIdleAnim(false);
    }
    Invoke("PlayFavSound", kMusicStart);
    Invoke("OnFavSoundPlayed", kMusicPlayed);
}

void ReferenceManagerLED::PlayFavSound() {
    auto* sounds = SoundsManagerLED::Instance();
    if (!sounds || sounds->baby_phone_sounds.empty()) return;
    // With 5 sounds, id 7 plays index 4 and id -1 plays index 0. The empty test must come first,
    // or the upper bound would be -1, below the lower one.
    const int at = std::clamp(selectedToyId, 0, static_cast<int>(sounds->baby_phone_sounds.size()) - 1);
    sounds->PlaySoundAtPlayerPosition(sounds->baby_phone_sounds[static_cast<size_t>(at)], kPhoneVolume, false);
}

void ReferenceManagerLED::OnFavSoundPlayed() {
    isFavSoundPlayed = true;
    Invoke("OnMusicDone", kMusicDone - kMusicPlayed);
}

void ReferenceManagerLED::OnMusicDone() {
    SetBabyHappyAnim(true);
    ShowCompleteDialog();
}

void ReferenceManagerLED::ShowPoopFill(float fill) {
    poopFill = std::clamp(fill, 0.0f, 1.0f);
    // Adding 0.5 before the cut rounds to the nearest percent: 0.426 gives 43.1 and shows 43%.
    if (poopText) poopText->text = std::to_string(static_cast<int>(poopFill * 100 + 0.5f)) + "%";
}

void ReferenceManagerLED::ChoreUpdate() {
    // A pause freezes all three chores where they stand; each runs on its own flag and ends by
    // clearing it.
    if (isPaused) return;
    const float dt = wm::Time::deltaTime();
    if (isWashingHand) {
        SetProgress();
        if (progress >= 1) HandsWashed();
    }
    if (isPooping) {
        ShowPoopFill(poopFill - kPoopSpeed * dt);
        if (poopFill <= 0) Pooped();
    }
    if (is_finishing_fire) {
        // A frame of 0.05 s takes off 0.05 / 2.5 = 0.02, and the floor at 0 keeps a long frame
        // from going below it.
        fireFade = std::max(0.0f, fireFade - dt / kFireFadeTime);
        if (fireFade <= 0) FireOut();
    }
}

void ReferenceManagerLED::HandsWashed() {
    isWashingHand = false;
    isHandWashed = true;
    HideProgressBar();
    SetShown(hose1, false);
    if (auto* sounds = SoundsManagerLED::Instance(); sounds && sounds->waterWashSound1) sounds->waterWashSound1->Stop();
    SetHandsTexture(1);
    // On this level type the hand wash is the last chore and completes the level; the others go on
    // to step text 3.
    if (currentLevel == VC::LEVEL_MOTHER_POOP_SIMPLE) return ShowCompleteDialog();
    SetMapPoint(32);
    activatePath(8);
    SetMessage(3);
}

void ReferenceManagerLED::Pooped() {
    isPooping = false;
    // From here a use of the toilet flushes it; if none comes, the timer does so after
    // kFlushDelay.
    isPooped = true;
    SetHandsTexture(0);
    SetShown(poopToilet, true);
    Invoke("StartFlush", kFlushDelay);
}

void ReferenceManagerLED::PlayFireExtinguisher() {
    heard.emplace_back("PlayFireExtinguisher " + std::to_string(current_plate_id));
    progress = 1;
    fireFade = 1;
    is_finishing_fire = true;
}

void ReferenceManagerLED::FireOut() {
    is_finishing_fire = false;
    if (current_plate_id >= 0 && current_plate_id < static_cast<int>(fireObjects.size()))
        SetShown(fireObjects[static_cast<size_t>(current_plate_id)], false);
    if (auto* sounds = SoundsManagerLED::Instance()) sounds->PlayFireSound(false, current_plate_id);
    ++fireCounter;
    // Runs after the finished fire is hidden, so the marker moves to the first fire still active,
    // and stays put when none is left.
    for (const auto& fire : fireObjects)
        if (fire && fire->activeSelf()) {
            SetMapPoint(fire->transform()->position());
            break;
        }
    // With three fires, the third one put out completes the level.
    if (fireCounter >= static_cast<int>(fireObjects.size())) ShowCompleteDialog();
}

// A fire's index in fireObjects is also its sound id, as in FireOut.
void ReferenceManagerLED::FireSounds(bool play) const {
    if (auto* sounds = SoundsManagerLED::Instance())
        for (int id = 0; id < static_cast<int>(fireObjects.size()); ++id) sounds->PlayFireSound(play, id);
}

}  // namespace led
