#pragma once
// Stand-in of the low-memory house's sound singleton, as far as the baby and the washed items
// call it: the cry, happy, milking and running-water sources.

#include <memory>

#include "core/Singleton.h"
#include "engine/audio/AudioSource.h"

class SoundsManagerLED : public Singleton<SoundsManagerLED> {
    WM_COMPONENT(SoundsManagerLED, Singleton<SoundsManagerLED>)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::AudioSource> babyCrySound, babyHappySound, babyMilkingSound, waterWashSound2;
    std::shared_ptr<const wm::AudioClip> crySound;
    std::shared_ptr<const wm::AudioClip> pickup_clip;  // the house's shared pickup sound

    void PlayBabyCrySound();
    void PlayBabyHappySound();
    void PlayBabyMilkingSound();
};
