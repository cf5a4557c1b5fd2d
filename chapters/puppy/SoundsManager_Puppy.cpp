/*
 * Plays the chapter's sounds through a few shared sources, so starting or stopping one sound can
 * affect another. Most one-shots pass through PlayIfSet to the gameOver source, which the pram
 * sound also uses, while the jingles and the clock tick share levelCompleteSound. The two step
 * loops keep themselves going by delayed calls to their own bound names, and both read one global
 * interval. Start subscribes to the countdown's tick and OnDestroy drops that subscription.
 */
#include "chapters/puppy/SoundsManager_Puppy.h"

#include "core/CountDownTimer.h"
#include "core/SetShown.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(SoundsManager_Puppy)

using VC = VariableConstants;

// Invoke and CancelInvoke refer to methods by these strings, so a delayed method needs an entry
// here spelled exactly as at its calls.
void SoundsManager_Puppy::BindMethods(wm::MethodTable& t) {
    SoundSingleton::BindMethods(t);
    t.Add("StopGameOverSound", &SoundsManager_Puppy::StopGameOverSound);
    t.Add("PlayFpsSound", &SoundsManager_Puppy::PlayFpsSound);
    t.Add("PlayPuppyWalkSound", &SoundsManager_Puppy::PlayPuppyWalkSound);
    t.Add("PlayPuppyWalkSound2", &SoundsManager_Puppy::PlayPuppyWalkSound2);
    t.Add("PlayFoodPouringSound", &SoundsManager_Puppy::PlayFoodPouringSound);
}

void SoundsManager_Puppy::visit(wm::FieldVisitor& v) {
    v.field("levelCompleteSound", levelCompleteSound);
    v.field("bgSound", bgSound);
    v.field("gameOver", gameOver);
    v.field("dogAudioSource", dogAudioSource);
    v.field("dogAudioSource2", dogAudioSource2);
    v.field("mAudioSource", mAudioSource);
    v.field("clockTickSound", clockTickSound);
    v.field("gameOverSound", gameOverSound);
    v.field("gameCompleteSound", gameCompleteSound);
    v.field("errorSound", errorSound);
    v.field("pickup_clip", pickup_clip);
    v.field("click_sound_1", click_sound_1);
    v.field("click_sound_2", click_sound_2);
    v.field("click_sound_3", click_sound_3);
    v.field("game_end_sound", game_end_sound);
    v.field("game_over_clip", game_over_clip);
    v.field("dog_foot_steps", dog_foot_steps);
    v.field("dog_bark", dog_bark);
    v.field("bandage", bandage);
    v.field("food_pouring", food_pouring);
    v.field("aSource", aSource);
    v.field("isMuted", isMuted);
    v.field("btn_use", btn_use);
}

void SoundsManager_Puppy::Start() {
    SoundSingleton::Start();
    // The countdown's last seconds tick here: it knows no chapter's sounds but the house's.
    wm::Ref<SoundsManager_Puppy> self(this);
    // The handler tests its reference before use, so a tick arriving once this object is gone does
    // nothing. The returned id is kept for OnDestroy.
    tickSubscription_ = CountDownTimer::PlayTickTockSound.Subscribe([self] { if (self) self->PlayClockSound(); }, this);
}

void SoundsManager_Puppy::OnDestroy() { CountDownTimer::PlayTickTockSound.Unsubscribe(tickSubscription_); }

void SoundsManager_Puppy::SetValume(bool val) {
    // The mute setting wins over val: every listed source is muted, and nothing is paused or
    // resumed.
    if (isMuted) {
        for (const Source* s : {&bgSound, &levelCompleteSound, &gameOver, &mAudioSource, &dogAudioSource,
                                &dogAudioSource2, &aSource})
            Mute(*s, true);
        return;
    }
    // gameOver is left out of this list because the delayed stop below deals with it, whichever
    // value val has.
    for (const Source* s : {&bgSound, &levelCompleteSound, &dogAudioSource, &dogAudioSource2}) Keep(*s, val);
    Invoke("StopGameOverSound", 1);
    Mute(mAudioSource, val);
    Mute(aSource, val);
}

// Leaves bgSound and both step sources alone; a step loop ends only through its own stop method,
// which also cancels the pending call.
void SoundsManager_Puppy::StopAllSounds() {
    Invoke("StopGameOverSound", 1);
    StopSource(mAudioSource);
    StopPreviousSound();
    StopSource(levelCompleteSound);
    // Despite its name, PlayFpsSound starts nothing: it passes gameOver to StopPlayerSource, just
    // as StopFpsPositionSound does.
    Invoke("PlayFpsSound", 1);
    StopPreviousSound();
}

void SoundsManager_Puppy::PlaySoundAtPlayerPosition(Clip clip, float volume) {
    if (!gameOver) return;
    // Refreshed on every call, so a mute changed since the last sound takes effect on this one.
    gameOver->mute = isMuted;
    if (clip) gameOver->PlayOneShot(std::move(clip), volume);
}

void SoundsManager_Puppy::PlayIfSet(const Clip& clip, float volume) {
    if (clip) PlaySoundAtPlayerPosition(clip, volume);
}

// Plays a clip at a point in the scene, with full spatial blend so that distance counts. Only the
// newest source is remembered in aSource, so StopPreviousSound cannot reach earlier ones that are
// still playing.
void SoundsManager_Puppy::PlaySoundAtpostion(wm::Transform* at, Clip clip, float volume, bool loop) {
    if (!clip || !at) return;
    wm::AudioSource* source = wm::AudioSource::PlayClipAtPoint(std::move(clip), at->position(), volume);
    if (!source) return;
    source->mute = isMuted;
    source->loop = loop;
    source->spatialBlend = 1;
    source->pitch = 1;
    source->minDistance = 1;
    source->maxDistance = 500;
    aSource = source;
}

void SoundsManager_Puppy::PlayMSound(wm::GameObject* obj, Clip clip, float volume) {
    // The source belongs to the object passed in and replaces the previous one, so StopMSound and
    // SetValume act on the latest object only.
    mAudioSource = obj ? obj->GetComponent<wm::AudioSource>() : nullptr;
    if (!mAudioSource) return;
    auto* house = SoundsManager::Instance();
    mAudioSource->clip = std::move(clip);
    mAudioSource->volume = volume;
    mAudioSource->mute = house ? house->isMuted : isMuted;
    mAudioSource->Play();
}

void SoundsManager_Puppy::PlayBGSound() {
    // Music already playing is neither restarted nor given a new volume; the global volume is read
    // only when it starts.
    if (!bgSound || bgSound->isPlaying()) return;
    bgSound->volume = VC::current_bg_sound_volume;
    bgSound->Play();
}

void SoundsManager_Puppy::PlayLevelCompleteSound() {
    if (!levelCompleteSound) return;
    levelCompleteSound->clip = gameCompleteSound;
    // PlayClockSound leaves this shared source looping, so the jingle would repeat without this.
    levelCompleteSound->loop = false;
    levelCompleteSound->Play();
}

void SoundsManager_Puppy::PlayClockSound() {
    if (!levelCompleteSound) return;
    levelCompleteSound->clip = clockTickSound;
    // Further ticks from the countdown must not restart a sound in progress. The loop then runs
    // until StopClockSound or another stop.
    if (levelCompleteSound->isPlaying()) return;
    levelCompleteSound->loop = true;
    levelCompleteSound->Play();
}

void SoundsManager_Puppy::StopClockSound() {
    if (levelCompleteSound && levelCompleteSound->isPlaying()) levelCompleteSound->Stop();
}

void SoundsManager_Puppy::PlayGameOverSound() {
    if (!levelCompleteSound) return;
    levelCompleteSound->clip = gameOverSound;
    levelCompleteSound->loop = false;
    if (gameOverSound) levelCompleteSound->PlayOneShot(gameOverSound, 1);
}

void SoundsManager_Puppy::PlayGameOversSound() {
    if (!gameOver) return;
    gameOver->Stop();
    gameOver->clip = game_over_clip;
    gameOver->Play();
}

float SoundsManager_Puppy::StepInterval() { return VC::Puppy_Steps_Counter; }

// Plays one step and books the next. The interval is read anew each time, so a change to the
// counter, say from 0.6 to 0.4, shortens the gap after the next step. A missing source stays
// silent but the loop goes on.
void SoundsManager_Puppy::StepOnce(const Source& source, const char* again) {
    if (source) source->Play();
    Invoke(again, StepInterval());
}

// Stopping the source alone would not end the loop, as the booked call would play and book again;
// hence the cancel. The interval goes back to 0.6 for both loops, since they share it.
void SoundsManager_Puppy::StopSteps(const Source& source, const char* pending) {
    if (source && source->isPlaying()) source->Stop();
    VC::Puppy_Steps_Counter = 0.6f;
    CancelInvoke(pending);
}

// Each loop passes its own bound name, so the two can be stopped separately.
void SoundsManager_Puppy::PlayPuppyWalkSound() { StepOnce(dogAudioSource, "PlayPuppyWalkSound"); }
void SoundsManager_Puppy::StopPuppyFootsSound() { StopSteps(dogAudioSource, "PlayPuppyWalkSound"); }
void SoundsManager_Puppy::PlayPuppyWalkSound2() { StepOnce(dogAudioSource2, "PlayPuppyWalkSound2"); }
void SoundsManager_Puppy::StopPuppyFootsSound2() { StopSteps(dogAudioSource2, "PlayPuppyWalkSound2"); }

void SoundsManager_Puppy::PlayPramSound() {
    if (gameOver && !gameOver->isPlaying()) gameOver->Play();
}

void SoundsManager_Puppy::SetPramSound(Clip clip, float volume) {
    if (!gameOver) return;
    // Stopped first, because PlayPramSound does nothing while the source is playing and the new
    // clip would not start.
    gameOver->Stop();
    gameOver->clip = std::move(clip);
    gameOver->volume = volume;
    gameOver->mute = isMuted;
}

void SoundsManager_Puppy::EnableBtn() { SetShown(btn_use, false); }
