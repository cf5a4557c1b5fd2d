#pragma once
// The house's sound singleton, as far as the house controller calls it today: the music,
// the baby's and the level's sources and the source at the player.

#include <memory>

#include "core/Singleton.h"
#include "engine/audio/AudioSource.h"

class SoundsManager : public Singleton<SoundsManager> {
    WM_COMPONENT(SoundsManager, Singleton<SoundsManager>)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::AudioSource> bgSound, babyCrySound, babyHappySound, babyMilkingSound, levelCompleteSound;
    wm::Ref<wm::AudioSource> poopSound, fartSound, wmSound;
    wm::Ref<wm::AudioSource> playerPositionSource;  // plays clips at the player
    std::shared_ptr<const wm::AudioClip> game_end_sound;
    bool isMuted = false;

    // The music, when it is not playing already.
    void PlayBGSound();
    void PlayLevelCompleteSound();
    void PlayWMSound();
    // Muted: every source mutes. Otherwise true pauses every source, keeping its place, and
    // false resumes the ones it paused.
    void SetValume(bool val);
    void PlaySoundAtPlayerPosition(std::shared_ptr<const wm::AudioClip> clip, float volume, bool isLoop);
    void StopPlayerPositionSound();
};
