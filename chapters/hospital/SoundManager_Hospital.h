#pragma once
// The hospital scene's sound singleton: the shared slot sounds, the baby's voice on its own
// source or on slot 2, and the resume that also lifts the listener's pause.

#include "core/SlotSounds.h"
#include "engine/audio/AudioSource.h"

class SoundManager_Hospital : public SlotSounds<SoundManager_Hospital> {
    WM_COMPONENT(SoundManager_Hospital, SlotSounds<SoundManager_Hospital>)
public:
    static constexpr float kResumeDelay = 0.5f;
    static constexpr bool kLiftsListenerPause = true;
    static constexpr size_t kResetSlots[] = {kMusicSlot, kBabySlot, kCarSlot};

    void visit(wm::FieldVisitor& v) override;

    Source current_source;  // the baby's own source, the last one given

    // Keeps `source` and, when there is one, plays the cry (clip 9) on slot 2.
    void PlayBabyCrySound(wm::AudioSource* source);
    // Slot 2 plays the laugh (clip 13) at 0.8.
    void PlayBabyHappySound();
    // Keeps `source` and plays `clip` on it, once over what it plays or as its own clip.
    void PlayBabySound(wm::AudioSource* source, Clip clip, bool oneshot);
    void StopBabySound();
    // The use sound once at `position`, as the usable objects and actors play it.
    static void PickupAt(const glm::vec3& position);
};
