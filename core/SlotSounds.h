#pragma once
// The base of the chapter sound singletons shaped by slots (hospital, shopping, night): the
// sources addressed by slot number, slot 3 the player-position source that pause and stop
// treat apart. Each chapter gives the wait of its resume (`T::kResumeDelay`).

#include <vector>

#include "core/SoundSingleton.h"

template <class T>
class SlotSounds : public SoundSingleton<T> {
    WM_COMPONENT(SlotSounds, SoundSingleton<T>)
public:
    using Source = typename SoundSingleton<T>::Source;
    using Clip = ChapterSounds::Clip;
    static constexpr size_t kPlayerSlot = 3;
    static constexpr float kPlayerSlotStop = 1.5f;  // clicks at the player end this much later

    static void BindMethods(wm::MethodTable& t) {
        t.Add("ClickSound", &T::ClickSound);
        t.Add("StopGameOverSound", &T::StopGameOverSound);
        t.Add("playsound", &T::playsound);
        t.Add("playAllSounds", &T::playAllSounds);
    }

    std::vector<Source> sound_AS;

    // Muted: every slot muted. Otherwise each slot but the player's pauses (true) or resumes
    // (false) through its keeper; a pause stops the player's slot a moment later.
    void SetValume(bool val) {
        for (size_t i = 0; i < sound_AS.size(); ++i) {
            if (this->isMuted)
                this->Mute(sound_AS[i], true);
            else if (i != kPlayerSlot)
                this->Keep(sound_AS[i], val);
            else if (val)
                this->Invoke("ClickSound", kPlayerSlotStop);
        }
    }
    void PlayAllSounds() { this->Invoke("playAllSounds", T::kResumeDelay); }
    void playAllSounds() { static_cast<T*>(this)->SetValume(false); }
    // Every slot stops at once but the player's, which ends its one-shot a moment later.
    void StopAllSounds() {
        this->Invoke("StopGameOverSound", 1);
        for (size_t i = 0; i < sound_AS.size(); ++i)
            if (i != kPlayerSlot)
                this->StopSource(sound_AS[i]);
            else
                this->Invoke("ClickSound", kPlayerSlotStop);
        this->Invoke("playsound", 1);
    }

    void PlaySoundAtPlayerPosition(Clip sclip, float svolume) {
        if (wm::AudioSource* at = Slot(kPlayerSlot); at && sclip) at->PlayOneShot(std::move(sclip), svolume);
    }
    void StopGameOverSound() { this->StopSource(PlayerSlot()); }
    void ClickSound() { StopGameOverSound(); }
    void StopFpsPositionSound() { this->StopPlayerSource(PlayerSlot(), false); }
    void playsound() { StopFpsPositionSound(); }

protected:
    wm::AudioSource* Slot(size_t i) const { return i < sound_AS.size() ? sound_AS[i].get() : nullptr; }

private:
    Source PlayerSlot() const { return Source(Slot(kPlayerSlot)); }
};
