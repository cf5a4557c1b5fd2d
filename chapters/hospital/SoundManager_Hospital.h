#pragma once
// Stand-in of the hospital's sound singleton, as far as the baby calls it (the current baby
// source, the cry on source 2 and the laugh), on the slot-shaped base that pauses, resumes
// and stops its sources.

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

private:
    std::shared_ptr<const wm::AudioClip> Clip(size_t i) const {
        return i < clips.size() ? clips[i] : nullptr;
    }
};
