#pragma once
// Stand-in of the hospital's sound singleton, as far as the baby calls it: the current baby
// source, the cry on source 2 and the laugh.

#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/audio/AudioSource.h"

class SoundManager_Hospital : public Singleton<SoundManager_Hospital> {
    WM_COMPONENT(SoundManager_Hospital, Singleton<SoundManager_Hospital>)
public:
    void visit(wm::FieldVisitor& v) override;

    std::vector<wm::Ref<wm::AudioSource>> sound_AS;
    std::vector<std::shared_ptr<const wm::AudioClip>> clips;
    wm::Ref<wm::AudioSource> babySource;  // the current baby source

    // Keeps `source` as the baby source and, when there is one, plays the cry (clip 9) on source 2.
    void PlayBabyCrySound(wm::AudioSource* source);
    // Stops the current baby source.
    void StopBabySound();
    // Source 2 plays the laugh (clip 13) at 0.8.
    void PlayBabyHappySound();

private:
    wm::AudioSource* Slot(size_t i) const {
        return i < sound_AS.size() ? sound_AS[i].get() : nullptr;
    }
    std::shared_ptr<const wm::AudioClip> Clip(size_t i) const {
        return i < clips.size() ? clips[i] : nullptr;
    }
};
