/*
 * Starts, stops and mutes the house's sounds. Recurring sounds have a source each, but the
 * gameOver source is shared by the game-over sound and everything sent through
 * PlaySoundAtPlayerPosition, and levelCompleteSound by the clock tick and the completion sound, so
 * a new sound there takes the place of the old. Sounds placed in the world get a source of their
 * own, and aSource remembers the latest. SetValume and StopAllSounds work over lists of these
 * sources and leave the end of the general source to delayed calls made by name.
 */
#include "lowmem/SoundsManagerLED.h"

#include <iterator>

#include "core/VariableConstants.h"
#include "engine/core/Transform.h"

namespace led {

WM_REGISTER_COMPONENT(SoundsManagerLED)

void SoundsManagerLED::BindMethods(wm::MethodTable& t) {
    // Invoke finds methods by these strings. "StopGameOverSound" and "playsound" are used that way
    // by SetValume and StopAllSounds below, so a rename has to change both places or the delayed
    // stops are lost.
    t.Add("StopGameOverSound", &SoundsManagerLED::StopGameOverSound);
    t.Add("playsound", &SoundsManagerLED::playsound);
    t.Add("PlayBGSound", &SoundsManagerLED::PlayBGSound);
    t.Add("PlayClockSound", &SoundsManagerLED::PlayClockSound);
    t.Add("StopClockSound", &SoundsManagerLED::StopClockSound);
    t.Add("PlayClickSound2", &SoundsManagerLED::PlayClickSound2);
}

// aSource has no entry here because PlaySoundAtpostion sets it at run time.
void SoundsManagerLED::visit(wm::FieldVisitor& v) {
    v.field("levelCompleteSound", levelCompleteSound);
    v.field("babyHappySound", babyHappySound);
    v.field("babyMilkingSound", babyMilkingSound);
    v.field("babyCrySound", babyCrySound);
    v.field("toiletFlushSound", toiletFlushSound);
    v.field("poopSound", poopSound);
    v.field("fartSound", fartSound);
    v.field("waterWashSound1", waterWashSound1);
    v.field("waterWashSound2", waterWashSound2);
    v.field("waterWashSound3", waterWashSound3);
    v.field("bgSound", bgSound);
    v.field("milkpouringSound", milkpouringSound);
    v.field("gameOver", gameOver);
    v.field("fire_sound_1", fire_sound_1);
    v.field("fire_sound_2", fire_sound_2);
    v.field("fire_sound_3", fire_sound_3);
    v.field("footsSound", footsSound);
    v.field("new_audio_sources", new_audio_sources);
    v.field("clockTickSound", clockTickSound);
    v.field("gameOverSound", gameOverSound);
    v.field("gameCompleteSound", gameCompleteSound);
    v.field("errorSound", errorSound);
    v.field("game_over_clip", game_over_clip);
    v.field("crySound", crySound);
    v.field("pickup_clip", pickup_clip);
    v.field("click_sound_1", click_sound_1);
    v.field("click_sound_3", click_sound_3);
    v.field("mom_eating_sound", mom_eating_sound);
    v.field("mom_after_poop_sound", mom_after_poop_sound);
    v.field("game_end_sound", game_end_sound);
    v.field("fire_estinguisher_sound", fire_estinguisher_sound);
    v.field("baby_phone_sounds", baby_phone_sounds);
    v.field("isMuted", isMuted);
}

void SoundsManagerLED::PlayBabyCrySound() {
    if (!babyCrySound) return;
    babyCrySound->clip = crySound;
    // Stopping first makes Play begin the cry again even when it is already sounding.
    babyCrySound->Stop();
    babyCrySound->loop = true;
    babyCrySound->Play();
}

void SoundsManagerLED::PlayBGSound() {
    if (!bgSound || bgSound->isPlaying()) return;
    bgSound->Play();
    // The volume is read only when the music starts. A call while it plays returns above, so a
    // changed current_bg_sound_volume is not picked up here until the music has stopped and is
    // started again.
    bgSound->volume = VariableConstants::current_bg_sound_volume;
}

void SoundsManagerLED::PlayClockSound() {
    if (!levelCompleteSound) return;
    // The clip is set on every call because PlayLevelCompleteSound puts its own clip on this same
    // source.
    levelCompleteSound->clip = clockTickSound;
    if (levelCompleteSound->isPlaying()) return;
    levelCompleteSound->loop = true;
    levelCompleteSound->Play();
}

void SoundsManagerLED::StopClockSound() {
    // This stops whatever the shared source is playing, so a call after PlayLevelCompleteSound
    // cuts the completion sound as well.
    if (levelCompleteSound && levelCompleteSound->isPlaying()) levelCompleteSound->Stop();
}

void SoundsManagerLED::PlayLevelCompleteSound() {
    if (!levelCompleteSound) return;
    levelCompleteSound->clip = gameCompleteSound;
    // The clock tick leaves loop on; without this reset the completion sound would repeat without
    // end.
    levelCompleteSound->loop = false;
    levelCompleteSound->Play();
}

void SoundsManagerLED::PlayGameOversSound() {
    if (!gameOver) return;
    // Ends a click, pickup or error sound still on the general source. Volume and loop are not set
    // here, so they stay as the last user left them.
    gameOver->Stop();
    gameOver->clip = game_over_clip;
    gameOver->Play();
}

void SoundsManagerLED::PlaySoundAtPlayerPosition(Clip sclip, float svolume, bool isLoop) {
    PlayOnPlayerSource(gameOver, std::move(sclip), svolume, isLoop);
}

void SoundsManagerLED::PlayFireSound(bool val, int id) {
    const Source* fires[] = {&fire_sound_1, &fire_sound_2, &fire_sound_3};
    // The range test has to come before the array is read: ids 0 to 2 pass, while -1 and 3 return
    // at once. A fire whose source is not set is skipped too.
    if (id < 0 || id >= static_cast<int>(std::size(fires)) || !*fires[id]) return;
    if (val)
        (*fires[id])->Play();
    else
        (*fires[id])->Stop();
}

void SoundsManagerLED::PlaySoundAtpostion(wm::Transform* myTransform, ClipRef clip, float valume, bool loop) {
    if (!clip || !myTransform) return;
    // Each call gets a new source, which is already playing when the settings below are applied to
    // it.
    wm::AudioSource* s = wm::AudioSource::PlayClipAtPoint(std::move(clip), myTransform->position(), valume);
    if (!s) return;
    s->mute = isMuted;
    s->loop = loop;
    s->spatialBlend = 1;
    s->pitch = 1;
    s->minDistance = 1;
    s->maxDistance = 500;
    // Only the newest source is kept, so StopPreviousSound, StopAllSounds and SetValume can no
    // longer reach an earlier one that still plays.
    aSource = s;
}

void SoundsManagerLED::StopPreviousSound() {
    if (aSource && aSource->clip) aSource->Stop();
}

void SoundsManagerLED::PlayClickSound2() {
    if (click_sound_1) PlaySoundAtPlayerPosition(click_sound_1, 1, false);
}

void SoundsManagerLED::PlayErrorSound() {
    if (errorSound) PlaySoundAtPlayerPosition(errorSound, 0.9f, false);
}

// A null clip falls back to pickup_clip, unlike PlayClickSound2 and PlayErrorSound, which stay
// silent when their clip is missing.
void SoundsManagerLED::PlayClickSound(ClipRef clip) { PlaySoundAtPlayerPosition(clip ? clip : pickup_clip, 1, false); }

// Returns pointers to the members themselves, so use the list at once: adding to new_audio_sources
// can move its elements and leave the pointers dangling. gameOver and milkpouringSound are left
// out, and SetValume handles them on their own.
std::vector<const SoundsManagerLED::Source*> SoundsManagerLED::Channels() const {
    std::vector<const Source*> list = {&fire_sound_1,       &fire_sound_2,     &fire_sound_3,    &babyCrySound,
                                       &babyMilkingSound,   &bgSound,          &levelCompleteSound, &babyHappySound,
                                       &toiletFlushSound,   &waterWashSound1,  &waterWashSound2, &waterWashSound3,
                                       &poopSound,          &fartSound,        &mAudioSource,    &aSource,
                                       &footsSound};
    for (const Source& s : new_audio_sources) list.push_back(&s);
    return list;
}

void SoundsManagerLED::SetValume(bool val) {
    // isMuted wins over `val`: with isMuted true, SetValume(false) still mutes the channels. With
    // isMuted false, the channels are muted for true and heard for false.
    for (const Source* s : Channels()) Mute(*s, isMuted || val);
    if (isMuted) {
        Mute(gameOver, true);
        Mute(milkpouringSound, true);
        return;
    }
    Invoke("StopGameOverSound", 1);
}

void SoundsManagerLED::StopAllSounds() {
    // The delay of one second lets a sound on the general source, such as the error sound, be
    // heard before it is cut.
    Invoke("StopGameOverSound", 1);
    for (const Source* s : {&mAudioSource, &babyCrySound, &babyMilkingSound})
        StopSource(*s);
    StopPreviousSound();
    // Sources in neither list, such as footsSound and milkpouringSound, play on.
    for (const Source* s : {&levelCompleteSound, &babyHappySound, &toiletFlushSound, &waterWashSound1,
                            &waterWashSound2, &poopSound, &fartSound, &fire_sound_1, &fire_sound_2, &fire_sound_3})
        StopSource(*s);
    Invoke("playsound", 1);
    StopPreviousSound();
}

}  // namespace led
