#pragma once
// Stand-in of the low-memory house's sound singleton, as far as the baby calls it: the cry,
// happy and milking sources.

#include <memory>

#include "core/Singleton.h"
#include "engine/audio/AudioSource.h"

class SoundsManagerLED : public Singleton<SoundsManagerLED> {
    WM_COMPONENT(SoundsManagerLED, Singleton<SoundsManagerLED>)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::AudioSource> babyCrySound, babyHappySound, babyMilkingSound;
    std::shared_ptr<const wm::AudioClip> crySound;

    void PlayBabyCrySound();
    void PlayBabyHappySound();
    void PlayBabyMilkingSound();
};
