#pragma once
// The night chapter's sound singleton: its sources by slot and its clips by index (the tables
// below), muted, paused, resumed and stopped as the slot-shaped base does, with the household
// sounds of the night levels.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "core/SlotSounds.h"
#include "engine/audio/AudioSource.h"

class SoundManager_Main : public SlotSounds<SoundManager_Main> {
    WM_COMPONENT(SoundManager_Main, SlotSounds<SoundManager_Main>)
public:
    static constexpr float kResumeDelay = 1;

    // Sources of sound_AS by slot.
    enum SlotId : size_t { BG = 0, BABY = 2, PLAYER = 3, CLOCK = 4, WASH = 5, HOSE = 6, FLUSH = 8, FART = 9, POOP = 10 };
    // Clips of soundClips by index.
    enum ClipId : size_t {
        CLOCK_TICK = 0, GAME_OVER = 1, LEVEL_COMPLETE = 2, ERROR = 3, CLICK = 4, ERROR2 = 5, FANFARE = 7,
        BABY_CRY = 9, BABY_LAUGH = 13, PLATE_SOAP = 14, TOOTH_BRUSH = 17, BABY_DRINK = 18, MILK_POUR = 19,
        GRAINS_POUR = 20, AFTER_POOP = 21, HANDS_WASHED = 22, DOOR_CLOSED = 23, DOOR_LOCKED = 24,
    };

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    std::vector<Clip> soundClips;
    Clip pickup_clip;
    wm::Ref<wm::AudioSource> current_source;

    Clip ClipAt(size_t i) const { return i < soundClips.size() ? soundClips[i] : nullptr; }
    wm::AudioSource* Source(size_t slot) const { return Slot(slot); }

    void SetUpSound();
    void PlayBGSound();
    void PlayClockSound();
    void StopClockSound();
    void PlayLevelCompleteSound();
    void PlayGameOversSound();
    void PlayClickSound2() { PlayAtPlayerClip(CLICK, 1); }
    void PlayErrorSound() { PlayAtPlayerClip(ERROR, 0.9f); }
    void PlayErrorSound2() { PlayAtPlayerClip(ERROR2, 0.9f); }
    // A one-shot on the player's source, or with isloop that source's own clip, played.
    void PlaySoundAtPlayerPosition(Clip sclip, float svolume, bool isloop);
    void StopPlayerPositionSound() { StopSource(sound_AS.size() > PLAYER ? sound_AS[PLAYER] : Source_{}); }
    void PlaySoundAtpostion(const glm::vec3& at, Clip clip, float valume);
    void ResetSoundsAfterAd();

    void PlayToothBrushSound() { PlaySoundAtPlayerPosition(ClipAt(TOOTH_BRUSH), 0.9f, true); }
    void StopToothBrushSound() { StopPlayerPositionSound(); }
    void PlayMilkPouringSound() { PlaySoundAtPlayerPosition(ClipAt(MILK_POUR), 1, false); }
    void StopMilkPouringSound() { StopFpsPositionSound(); }
    void PlayGrainsPouringSound() { PlaySoundAtPlayerPosition(ClipAt(GRAINS_POUR), 1, false); }
    void StopGrainsPouringSound() { StopFpsPositionSound(); }
    void AfterPoopSound() { PlaySoundAtPlayerPosition(ClipAt(AFTER_POOP), 0.9f, false); }
    void PlayFartSound() { PlaySlot(FART, true); }
    void StopFartSound() { PlaySlot(FART, false); }
    void PlayPoopSound() { PlaySlot(POOP, true); }
    void StopPoopSound() { PlaySlot(POOP, false); }
    void StartFlushSound() { PlaySlot(FLUSH, true); }
    void PlayWaterWashSound(int v) { PlaySlot(WASH + static_cast<size_t>(v), true); }
    void StopWaterWashSound(int v) { PlaySlot(WASH + static_cast<size_t>(v), false); }
    void PlayOtherSound(wm::AudioSource* source, Clip clip, float valume_t, bool oneshot);
    void StopOtherSound();
    void PlayBabySound(wm::AudioSource* source, Clip clip, bool oneshot) { PlayOtherSound(source, std::move(clip), 1, oneshot); }
    void StopBabySound() { StopOtherSound(); }

private:
    using Source_ = wm::Ref<wm::AudioSource>;
    void PlayAtPlayerClip(size_t clip, float volume);
    void PlaySlot(size_t slot, bool play);
};
