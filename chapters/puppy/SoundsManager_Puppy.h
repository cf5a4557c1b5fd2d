#pragma once
// The puppy chapter's sound singleton: the music, the jingles' source, the shared one-shot
// source at the player, the positioned one-shots and the two puppy step loops, muted,
// paused, resumed and stopped together. The countdown's last seconds tick through it.

#include "core/SoundSingleton.h"
#include "engine/audio/AudioSource.h"

namespace wm {
class GameObject;
class Transform;
}  // namespace wm

class SoundsManager_Puppy : public SoundSingleton<SoundsManager_Puppy> {
    WM_COMPONENT(SoundsManager_Puppy, SoundSingleton<SoundsManager_Puppy>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    Source levelCompleteSound, bgSound, gameOver, dogAudioSource, dogAudioSource2, mAudioSource;
    Clip clockTickSound, gameOverSound, gameCompleteSound, errorSound, pickup_clip, click_sound_1, click_sound_2,
        click_sound_3, game_end_sound, game_over_clip, dog_foot_steps, dog_bark, bandage, food_pouring;
    Source aSource;  // the last positioned one-shot
    wm::Ref<wm::GameObject> btn_use;

    // Muted: every source muted. Otherwise the music, jingles and steps pause (true) or resume
    // (false) through their keepers, the one-shot source stops a second later, and the
    // music player's and positioned sources are muted with the pause.
    void SetValume(bool val);
    void StopAllSounds();
    void PlaySoundAtPlayerPosition(Clip clip, float volume);
    void PlaySoundAtpostion(wm::Transform* at, Clip clip, float volume, bool loop);
    void StopGameOverSound() { StopSource(gameOver); }
    void StopPuppyBarkSound() { StopSource(gameOver); }
    void StopPlayerPositionSound() { StopSource(gameOver); }
    void StopFpsPositionSound() { StopPlayerSource(gameOver, false); }
    void PlayFpsSound() { StopPlayerSource(gameOver, false); }
    void StopPreviousSound() { StopPlayerSource(aSource, false); }
    void StopMSound() { StopSource(mAudioSource); }
    // Without the house's sound singleton in the scene the music player follows this one's mute.
    void PlayMSound(wm::GameObject* obj, Clip clip, float volume);

    void PlayBGSound();
    void PlayLevelCompleteSound();
    void PlayClockSound();
    void StopClockSound();
    void PlayGameOverSound();
    void PlayGameOversSound();
    void PlayClickSound2() { PlayIfSet(click_sound_1, 1); }
    void PlayErrorSound2() { PlayIfSet(click_sound_3, 0.9f); }
    void PlayClickSound(Clip clip) { PlayIfSet(clip ? clip : pickup_clip, 1); }
    void PlayClickSound() { PlayIfSet(pickup_clip, 1); }
    void PlayErrorSound() { PlayIfSet(errorSound, 0.9f); }
    void PlayBandageSound() { PlayIfSet(bandage, 0.9f); }
    void PlayFoodPouringSound() { PlayIfSet(food_pouring, 0.7f); }
    void PlayPuppyBarkSound() { PlayIfSet(dog_bark, 0.6f); }

    // The step loops: each play schedules the next after the interval read at that moment.
    void PlayPuppyFootsSound() { Invoke("PlayPuppyWalkSound", StepInterval()); }
    void PlayPuppyWalkSound();
    void StopPuppyFootsSound();
    void PlayPuppyFootsSound2() { Invoke("PlayPuppyWalkSound2", StepInterval()); }
    void PlayPuppyWalkSound2();
    void StopPuppyFootsSound2();

    void PlayPramSound();
    void SetPramSound(Clip clip, float volume);
    void StopPramSound() { StopSource(gameOver); }
    void EnableBtn();

private:
    void PlayIfSet(const Clip& clip, float volume);
    static float StepInterval();
    void StepOnce(const Source& source, const char* again);
    void StopSteps(const Source& source, const char* pending);
    int tickSubscription_ = 0;
};
