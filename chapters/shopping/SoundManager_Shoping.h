#pragma once
// Stand-in of the shopping chapter's sound singleton, as far as the baby calls it: its
// sources, of which 1 is the baby's happy sound and 2 the baby's cry.

#include <vector>

#include "core/Singleton.h"
#include "engine/audio/AudioSource.h"

class SoundManager_Shoping : public Singleton<SoundManager_Shoping> {
    WM_COMPONENT(SoundManager_Shoping, Singleton<SoundManager_Shoping>)
public:
    void visit(wm::FieldVisitor& v) override;

    std::vector<wm::Ref<wm::AudioSource>> sound_AS;

    // Stops and restarts source 2.
    void PlayBabyCrySound();
    // Plays source 1.
    void PlayBabyHappySound();

private:
    wm::AudioSource* Slot(size_t i) const {
        return i < sound_AS.size() ? sound_AS[i].get() : nullptr;
    }
};
