#pragma once
// The night chapter's sound singleton: the shared slot sounds (0 the music, 3 the player's,
// 4 the clock) with the household sounds of the night levels on their own slots and clips.

#include <glm/vec3.hpp>

#include "core/SlotSounds.h"
#include "engine/audio/AudioSource.h"

class SoundManager_Main : public SlotSounds<SoundManager_Main> {
    WM_COMPONENT(SoundManager_Main, SlotSounds<SoundManager_Main>)
public:
    static constexpr float kResumeDelay = 1;
    static constexpr bool kLiftsListenerPause = false;
    static constexpr size_t kResetSlots[] = {kMusicSlot, kCarSlot};  // the music and the tap

    // Sources of sound_AS by slot; 5 is the base's car slot, the kitchen tap here.
    enum SlotId : size_t {
        BG = kMusicSlot, BABY = kBabySlot, PLAYER = kPlayerSlot, CLOCK = kClockSlot,
        WASH = 5, HOSE = 6, FLUSH = 8, FART = 9, POOP = 10,
    };
    // The night's clips of soundClips beyond the shared ones.
    enum NightClip : size_t {
        FANFARE = kFanfareClip, PLATE_SOAP = 14, TOOTH_BRUSH = 17, BABY_DRINK = 18, MILK_POUR = 19,
        GRAINS_POUR = 20, AFTER_POOP = 21, HANDS_WASHED = 22, DOOR_CLOSED = 23, DOOR_LOCKED = 24,
    };

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::AudioSource> current_source;  // the last source a baby or other sound was given

    wm::AudioSource* Source(size_t slot) const { return Slot(slot); }

    // A one-shot on the player's source, or with `isloop` that source's own clip, played.
    void PlaySoundAtPlayerPosition(Clip sclip, float svolume, bool isloop = false);
    using SlotSounds::PlaySoundAtpostion;
    void PlaySoundAtpostion(const glm::vec3& at, Clip clip, float valume);

    void PlayToothBrushSound() { PlaySoundAtPlayerPosition(ClipAt(TOOTH_BRUSH), 0.9f, true); }
    void StopToothBrushSound() { StopPlayerPositionSound(); }
    void PlayMilkPouringSound() { PlaySoundAtPlayerPosition(ClipAt(MILK_POUR), 1); }
    void StopMilkPouringSound() { StopFpsPositionSound(); }
    void PlayGrainsPouringSound() { PlaySoundAtPlayerPosition(ClipAt(GRAINS_POUR), 1); }
    void StopGrainsPouringSound() { StopFpsPositionSound(); }
    void AfterPoopSound() { PlaySoundAtPlayerPosition(ClipAt(AFTER_POOP), 0.9f); }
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
    void PlaySlot(size_t slot, bool play);
};
