#pragma once
// The stacking scene's sound: the item-place sound of the drop-offs.

#include <memory>

#include "engine/audio/AudioSource.h"
#include "minigames/arcade/Singleton.h"

namespace DiaperGame {

class SoundManager : public Singleton<SoundManager> {
    WM_COMPONENT_NAMED(SoundManager, Singleton<SoundManager>, "DiaperGame.SoundManager")
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void PlayItemPlaceSound();

    std::shared_ptr<const wm::AudioClip> itemplaceClip;

private:
    wm::Ref<wm::AudioSource> audioSource_;
};

}  // namespace DiaperGame
