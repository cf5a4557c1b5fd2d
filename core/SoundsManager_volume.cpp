// The house sound singleton's mute and pause rule, stopping everything, and the pause keepers.

#include "core/AudioSourceHandlerAfterAd.h"
#include "core/SoundsManager.h"
#include "engine/core/GameObject.h"

// Hands out the addresses of the fields, not copies, so callers see whatever source each field
// holds at that moment. SetValume and SetupValidate both walk this list, so an entry added here
// gets both treatments.
std::vector<SoundsManager::Source*> SoundsManager::MutedFirstHalf() {
    return {&toaster_start_sound, &toaster_stop_sound, &fire_sound_1,
            &fire_sound_2,        &fire_sound_3,       &bus_sound,
            &babyCrySound,        &babyMilkingSound,   &bgSound,
            &brush_audioSource,   &levelCompleteSound, &babyHappySound,
            &toiletFlushSound,    &waterWashSound1,    &waterWashSound2,
            &waterWashSound3,     &poopSound,          &fartSound};
}

std::vector<SoundsManager::Source*> SoundsManager::MutedSecondHalf() {
    return {&cofeeMachinSound, &milkpouringSound, &milkpouringSound2, &babyHappySound2, &ovenSound};
}

void SoundsManager::SetValume(bool pause) {
    // The mute setting outranks pause: while isMuted is set, even a call with pause false leaves
    // everything muted.
    if (isMuted) {
        for (Source* s : MutedFirstHalf()) Mute(*s, true);
        Mute(gameOver, true);
        for (Source* s : MutedSecondHalf()) Mute(*s, true);
        for (const Source* s : {&mAudioSource, &aSource, &wmSound, &footsSound}) Mute(*s, true);
        for (const Source& s : new_audio_sources) Mute(s, true);
        return;
    }
    for (Source* s : MutedFirstHalf()) Keep(*s, pause);
    // The method is found by this string, so the name here must match the one it is bound under.
    Invoke("StopGameOverSound", 1);  // the player-position source stops a second later
    for (Source* s : MutedSecondHalf()) Keep(*s, pause);
    // mAudioSource and aSource are whichever sources played last, and they follow pause directly
    // through Mute rather than Keep.
    Mute(mAudioSource, pause);
    Mute(aSource, pause);
    Keep(wmSound, pause);
    Keep(footsSound, pause);
    for (const Source& s : new_audio_sources) Keep(s, pause);
}

// Stops the listed sources at once, while the player-position source follows a second later. The
// background music, bgSound, is not stopped here.
void SoundsManager::StopAllSounds() {
    Invoke("StopGameOverSound", 1);
    StopSource(mAudioSource);
    StopSource(babyCrySound);
    StopSource(babyMilkingSound);
    StopPreviousSound();
    for (Source* s : {&bus_sound, &levelCompleteSound, &babyHappySound, &babyHappySound2,
                      &toiletFlushSound, &waterWashSound1, &waterWashSound2, &poopSound, &fartSound,
                      &brush_audioSource, &cofeeMachinSound, &ovenSound, &milkpouringSound2,
                      &wmSound, &fire_sound_1, &fire_sound_2, &babyMilkingSound, &fire_sound_3})
        StopSource(*s);
    Invoke("playsound", 1);
    StopPreviousSound();
}

void SoundsManager::ResetSoundsAfterAd() {
    // Switched off and on again, a source restarts as it does when its object appears.
    for (const Source* s : {&bgSound, &babyCrySound}) {
        // An inactive object is passed over, because the off-and-on switch would otherwise turn on
        // something that was meant to stay hidden.
        if (!*s || !(*s)->gameObject()->activeInHierarchy()) continue;
        (*s)->gameObject()->SetActive(false);
        (*s)->gameObject()->SetActive(true);
    }
}

// Gives each listed source's object one AudioSourceHandlerAfterAd. The GetComponent check makes a
// second run harmless, since an object that already has the handler gets no other. mAudioSource,
// aSource and new_audio_sources receive none here.
void SoundsManager::SetupValidate() {
    isvalide = false;
    auto give = [](const Source& s) {
        if (s && !s->GetComponent<AudioSourceHandlerAfterAd>())
            s->gameObject()->AddComponent<AudioSourceHandlerAfterAd>();
    };
    for (Source* s : MutedFirstHalf()) give(*s);
    give(gameOver);
    for (Source* s : MutedSecondHalf()) give(*s);
    give(wmSound);
    give(footsSound);
}
