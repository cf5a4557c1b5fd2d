#pragma once
// Stand-in of the hospital's sound singleton, as far as the baby and the level machine call
// it (the current baby source, the cry on source 2 and the laugh; background, clock, click,
// complete and game-over sounds), on the slot-shaped base that pauses, resumes and stops its
// sources.

#include <memory>
#include <vector>

#include "core/SlotSounds.h"
#include "engine/audio/AudioSource.h"

class SoundManager_Hospital : public SlotSounds<SoundManager_Hospital> {
    WM_COMPONENT(SoundManager_Hospital, SlotSounds<SoundManager_Hospital>)
public:
    static constexpr float kResumeDelay = 0.5f;

    void visit(wm::FieldVisitor& v) override;

    std::vector<std::shared_ptr<const wm::AudioClip>> clips;
    wm::Ref<wm::AudioSource> babySource;  // the current baby source

    // Keeps `source` as the baby source and, when there is one, plays the cry (clip 9) on source 2.
    void PlayBabyCrySound(wm::AudioSource* source);
    // Stops the current baby source.
    void StopBabySound();
    // Source 2 plays the laugh (clip 13) at 0.8.
    void PlayBabyHappySound();
    // The resume also lifts the listener's pause.
    void playAllSounds();
    // Slot 0 plays when it is not playing, at the blackboard's background volume.
    void PlayBGSound();
    // Slot 4: the tick (clip 0) loops; stops; the complete one-shot (clip 2).
    void PlayClockSound();
    void StopClockSound();
    void PlayLevelCompleteSound();
    // Slot 3: the game-over jingle (clip 1); stops; the click (clip 4) at the player.
    void PlayGameOversSound();
    void StopPlayerPositionSound();
    void PlayClickSound2();
    void PlayErrorSound();  // clip 3 at the player
    // Slot 5: the engine at 0.88; the door closing (clip 12) as a one-shot.
    void PlayCarSound();
    void StopCarSound();
    void PlayCarDoorCloseSound();
    // Slots 0, 2 and 5 that are shown start again.
    void ResetSoundsAfterAd();

private:
    std::shared_ptr<const wm::AudioClip> Clip(size_t i) const {
        return i < clips.size() ? clips[i] : nullptr;
    }
};
