#pragma once
// The low-memory house's sound singleton: one source per recurring sound, the general source
// at the player, and the clips the controller and the pickups play; muted, paused and
// stopped together.

#include <memory>
#include <vector>

#include "core/SoundSingleton.h"
#include "engine/audio/AudioSource.h"

namespace wm {
class Transform;
}  // namespace wm

namespace led {

class SoundsManagerLED : public SoundSingleton<SoundsManagerLED> {
    WM_COMPONENT_NAMED(SoundsManagerLED, SoundSingleton<SoundsManagerLED>, "SoundsManagerLED")
public:
    using ClipRef = std::shared_ptr<const wm::AudioClip>;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    Source levelCompleteSound, babyHappySound, babyMilkingSound, babyCrySound;
    Source toiletFlushSound, poopSound, fartSound;
    Source waterWashSound1, waterWashSound2, waterWashSound3;
    Source bgSound, milkpouringSound;
    Source gameOver;  // the general source at the player
    Source fire_sound_1, fire_sound_2, fire_sound_3;
    Source footsSound, mAudioSource, aSource;
    std::vector<Source> new_audio_sources;

    ClipRef clockTickSound, gameOverSound, gameCompleteSound, errorSound, game_over_clip, crySound;
    ClipRef pickup_clip, click_sound_1, click_sound_3, mom_eating_sound, mom_after_poop_sound;
    ClipRef game_end_sound, fire_estinguisher_sound;
    std::vector<ClipRef> baby_phone_sounds;  // the music player's songs

    void PlayBabyHappySound() { Play(babyHappySound); }
    // Restarts the cry from its beginning, looping.
    void PlayBabyCrySound();
    void PlayBabyMilkingSound() { Play(babyMilkingSound); }
    void PlayFartSound() { Play(fartSound); }
    void PlayPoopSound() { Play(poopSound); }
    void PlayToiletFlushSound() { Play(toiletFlushSound); }
    void PlayWaterWashSound1() { Play(waterWashSound1); }
    void PlayWaterWashSound2() { Play(waterWashSound2); }
    void PlayWaterWashSound3() { Play(waterWashSound3); }
    void PlayBGSound();
    // The tick of the last 15 s loops on the completion channel; a running tick is left alone.
    void PlayClockSound();
    void StopClockSound();
    void PlayLevelCompleteSound();
    void PlayGameOversSound();

    void PlaySoundAtPlayerPosition(Clip sclip, float svolume, bool isLoop);
    void StopFpsPositionSound(bool isLoop) { StopPlayerSource(gameOver, isLoop); }
    void StopPlayerPositionSound(bool) { StopSource(gameOver); }
    void StopGameOverSound() { StopSource(gameOver); }
    void playsound() { StopFpsPositionSound(false); }
    void PlaySoundAtpostion(wm::Transform* myTransform, ClipRef clip, float valume, bool loop);
    void StopPreviousSound();
    void PlayClickSound2();
    void PlayErrorSound();
    void PlayClickSound(ClipRef clip);
    // Fire `id`'s crackle (0 to 2) starts or stops; other ids have none.
    void PlayFireSound(bool val, int id);

    // The mute rule: with the sound off every source is muted; else the channels follow
    // `val` and the general source stops a second later.
    void SetValume(bool val);
    // Every channel but the third water and the music stops; the general source a second later.
    void StopAllSounds();

private:
    static void Play(const Source& s) {
        if (s) s->Play();
    }
    std::vector<const Source*> Channels() const;
};

}  // namespace led
