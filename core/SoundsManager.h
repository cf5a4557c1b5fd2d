#pragma once
// The house scene's sound player: its looping and repeated sources, the clip library the
// house's objects play, and the player-position source; it mutes, pauses and resumes them all.

#include <vector>

#include "core/SoundSingleton.h"

class SoundsManager : public SoundSingleton<SoundsManager> {
    WM_COMPONENT(SoundsManager, SoundSingleton<SoundsManager>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    // Sources, in declaration order. `gameOver` is the player-position source.
    Source levelCompleteSound, babyHappySound, babyMilkingSound, toiletFlushSound, waterWashSound1,
        waterWashSound2, waterWashSound3, poopSound, babyHappySound2, fartSound, babyCrySound,
        bgSound, milkpouringSound, milkpouringSound2, gameOver, footsSound, ovenSound,
        cofeeMachinSound, wmSound, toaster_start_sound, toaster_stop_sound, bus_sound, fire_sound_1,
        fire_sound_2, fire_sound_3, brush_audioSource, mAudioSource;

    // Clips, in declaration order.
    Clip clockTickSound, gameOverSound, gameCompleteSound, errorSound, kid_hi_sound,
        baby_cerilac_eating_sound, mom_eating_sound, mom_after_poop_sound, kid_thank_u_mom,
        kid_bye_mom, pickup_clip, kid_standing_hi_mod, oven_end_sound, click_sound_1, click_sound_2,
        click_sound_3, food_sound, game_end_sound, game_over_clip, pee_clean_sound, pee_sound,
        bus_horn_clip, baby_pram_sound, fire_estinguisher_sound, dish_put_sound, dish_wash_sound,
        crySound, happySound, baby_crawling_sound, vitamin_drops_sound, brushing_sound,
        grain_pour_sound, cribSound;

    Source aSource;  // made by the last PlaySoundAtpostion
    std::vector<Clip> baby_phone_sounds, new_sounds;
    std::vector<Source> new_audio_sources;
    std::vector<int> auidioSourcesState;  // scene data, 0 or 1 a source; nothing reads it
    bool isvalide = false;
    wm::Ref<wm::GameObject> btn_use;

    void OnAwake() override;

    // Simple players: each plays its source once.
    void PlayBusSound() { PlaySource(bus_sound); }
    void PlayToasterStartSound() { PlaySource(toaster_start_sound); }
    void PlayToasterStopSound() { PlaySource(toaster_stop_sound); }
    void PlayWMSound() { PlaySource(wmSound); }
    void PlayOvenSound() { PlaySource(ovenSound); }
    void PlayCofeeMakingSound() { PlaySource(cofeeMachinSound); }
    void PlayBabyHappySound() { PlaySource(babyHappySound); }
    void PlayFartSound() { PlaySource(fartSound); }
    void PlayPoopSound() { PlaySource(poopSound); }
    void PlayWaterWashSound1() { PlaySource(waterWashSound1); }
    void PlayWaterWashSound2() { PlaySource(waterWashSound2); }
    void PlayWaterWashSound3() { PlaySource(waterWashSound3); }
    void PlayToiletFlushSound() { PlaySource(toiletFlushSound); }
    void PlayBabyMilkingSound() { PlaySource(babyMilkingSound); }

    // Fires, the player-position source, the pram and sounds on other objects.
    void PlayFireSound(bool on, int id);
    void PlaySoundAtPlayerPosition(Clip clip, float volume, bool loop);
    void PlayMilkPouringSound();
    void StopFpsPositionSound(bool loop);
    void StopMilkPouringSound() { StopFpsPositionSound(false); }
    void playsound() { StopFpsPositionSound(false); }
    void StopGameOverSound();
    void StopPlayerPositionSound(bool) { StopGameOverSound(); }
    void PlayGameOversSound();
    void SetPramSound(Clip clip, float volume);
    void PlayPramSound();
    void StopPramSound();
    void PlayMSound(wm::GameObject* object, Clip clip, float volume);
    void StopMSound();
    void PlaySoundAtpostion(wm::Transform* at, Clip clip, float volume, bool loop);
    void StopPreviousSound();
    void SetFootsSound(wm::AudioSource* source) { footsSound = source; }

    // Level sounds.
    void PlayBGSound();
    void PlayClockSound();
    void StopClockSound();
    void PlayLevelCompleteSound();
    void PlayGameOverSound();
    void PlayBabyCrySound();

    // Clicks and errors.
    void PlayClickSound(Clip clip);
    void PlayClickSound();
    void PlayClickSound2();
    void PlayErrorSound();
    void PlayErrorSound2();

    // Muting, pausing and stopping everything (pause and resume come with the base).
    void SetValume(bool pause);
    void StopAllSounds();
    void ResetSoundsAfterAd();
    void SetupValidate();

private:
    static void PlaySource(const Source& s);
    // The sources SetValume walks, in its order, up to and after the player-position source.
    std::vector<Source*> MutedFirstHalf();
    std::vector<Source*> MutedSecondHalf();
};
