#pragma once
// Stand-in of the low-memory house's sound singleton, as far as the baby and the washed items
// call it: the cry, happy, milking and running-water sources and the general source at the
// player, muted, paused and stopped together.

#include <memory>

#include "core/SoundSingleton.h"
#include "engine/audio/AudioSource.h"

class SoundsManagerLED : public SoundSingleton<SoundsManagerLED> {
    WM_COMPONENT(SoundsManagerLED, SoundSingleton<SoundsManagerLED>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::AudioSource> babyCrySound, babyHappySound, babyMilkingSound, waterWashSound2;
    wm::Ref<wm::AudioSource> gameOver;  // the general source at the player
    std::shared_ptr<const wm::AudioClip> crySound;
    std::shared_ptr<const wm::AudioClip> pickup_clip;  // the house's shared pickup sound

    void PlayBabyCrySound();
    void PlayBabyHappySound();
    void PlayBabyMilkingSound();

    // The mute rule: muted, every source; else the channels follow `val` and the general
    // source stops a second later.
    void SetValume(bool val);
    void StopAllSounds();
    void PlaySoundAtPlayerPosition(Clip sclip, float svolume, bool isLoop);
    void StopGameOverSound() { StopSource(gameOver); }
    void StopFpsPositionSound(bool isLoop) { StopPlayerSource(gameOver, isLoop); }
    void playsound() { StopFpsPositionSound(false); }
};
