#pragma once
// The base of every chapter's sound singleton: one instance per chapter class (CRTP on the
// scene singleton), the mute flag, pause and resume through the chapter's own `SetValume`,
// and the chapter-neutral face of ChapterSounds. Each chapter keeps its sources, slots and
// rules; T supplies `SetValume(bool)`, `StopAllSounds()` and `PlaySoundAtPlayerPosition`.

#include "core/AudioSourceHandlerAfterAd.h"
#include "core/ChapterSounds.h"
#include "core/Singleton.h"
#include "engine/audio/AudioSource.h"

template <class T>
class SoundSingleton : public Singleton<T>, public ChapterSounds {
    WM_TEMPLATE_COMPONENT(SoundSingleton, Singleton<T>)
public:
    using Source = wm::Ref<wm::AudioSource>;

    bool isMuted = false;

    // The names every chapter's singleton is called by, each reaching T's own operation.
    static void BindMethods(wm::MethodTable& t) {
        t.Add("SetValume", &T::SetValume);
        t.AddRaw("PauseAllSounds", [](wm::Component* c, const wm::Arg&) {
            Self(c).PauseAllSounds();
            return true;
        });
        t.AddRaw("PlayAllSounds", [](wm::Component* c, const wm::Arg&) {
            Self(c).PlayAllSounds();
            return true;
        });
        t.AddRaw("StopAllSounds", [](wm::Component* c, const wm::Arg&) {
            Self(c).StopAllSounds();
            return true;
        });
    }

    // A chapter whose resume differs declares its own.
    void PauseAllSounds() { self().SetValume(true); }
    void PlayAllSounds() { self().SetValume(false); }

    // A chapter that can unmute its sources one by one does so when the sound comes back,
    // rather than resuming what a pause may be holding.
    void ApplySoundSetting(bool muted) final {
        isMuted = muted;
        if constexpr (requires(T& t) { t.UnmuteAll(); })
            if (!muted) return self().UnmuteAll();
        self().SetValume(muted);
    }
    void PauseSounds() final { self().PauseAllSounds(); }
    void ResumeSounds() final { self().PlayAllSounds(); }
    void StopSounds() final { self().StopAllSounds(); }
    void PlayAtPlayer(Clip clip, float volume) final {
        if constexpr (requires(T& t) { t.PlaySoundAtPlayerPosition(clip, volume, false); })
            self().PlaySoundAtPlayerPosition(std::move(clip), volume, false);
        else
            self().PlaySoundAtPlayerPosition(std::move(clip), volume);
    }
    bool Muted() const final { return isMuted; }

protected:
    // Pauses (true) or resumes (false) a source through its pause keeper, when it has one.
    static void Keep(const Source& s, bool pause) {
        if (!s) return;
        if (auto* keeper = s->GetComponent<AudioSourceHandlerAfterAd>()) keeper->SetupSourceOnPauseAndPlay(pause);
    }
    static void Mute(const Source& s, bool on) {
        if (s) s->mute = on;
    }
    static void StopSource(const Source& s) {
        if (s) s->Stop();
    }
    // The house-shaped player-position source: stopped, muted with the setting, then the clip
    // once at `volume`, or looping as its own clip at the source's volume.
    void PlayOnPlayerSource(const Source& at, Clip clip, float volume, bool loop) const {
        if (!at) return;
        at->Stop();
        at->mute = isMuted;
        at->loop = loop;
        if (loop) {
            at->clip = std::move(clip);
            at->Play();
        } else if (clip) {
            at->PlayOneShot(std::move(clip), volume);
        }
    }    // Stops that source when it has a clip, first ending its loop when asked.
    static void StopPlayerSource(const Source& at, bool endLoop) {
        if (!at || !at->clip) return;
        if (endLoop) at->loop = false;
        at->Stop();
    }

private:
    T& self() { return static_cast<T&>(*this); }
    static T& Self(wm::Component* c) { return *static_cast<T*>(c); }
};
