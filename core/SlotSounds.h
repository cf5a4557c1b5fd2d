#pragma once
// The base of the chapter sound singletons shaped by slots (hospital, shopping, night): the
// sources addressed by slot number, the clip table addressed by index, slot 3 the
// player-position source that pause and stop treat apart, and the named sounds the chapters
// share. Each chapter gives the wait of its resume (`T::kResumeDelay`), may lift the
// listener's pause on resume (`T::kLiftsListenerPause`) and names the slots an ad resets
// (`T::kResetSlots`).

#include <vector>

#include "core/AudioSourceHandlerAfterAd.h"
#include "core/DialogUtils.h"
#include "core/ListCheck.h"
#include "core/SoundSingleton.h"
#include "core/VariableConstants.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

template <class T>
class SlotSounds : public SoundSingleton<T> {
    WM_TEMPLATE_COMPONENT(SlotSounds, SoundSingleton<T>)
public:
    using Source = typename SoundSingleton<T>::Source;
    using Clip = ChapterSounds::Clip;
    static constexpr size_t kPlayerSlot = 3;
    static constexpr size_t kMusicSlot = 0, kBabySlot = 2, kClockSlot = 4, kCarSlot = 5;
    static constexpr size_t kLeastSlots = 6;   // the slots the shared operations address
    static constexpr size_t kLeastClips = 14;  // the clip indices they address
    static constexpr float kPlayerSlotStop = 1.5f;  // clicks at the player end this much later
    static constexpr float kCarVolume = 0.88f;

    // Clip indices of the table.
    enum ClipId : size_t {
        kClockClip = 0, kGameOverClip = 1, kLevelCompleteClip = 2, kErrorClip = 3, kClickClip = 4,
        kError2Clip = 5, kFanfareClip = 7, kBabyCryClip = 9, kKidClip = 10, kDoorOpenClip = 11,
        kDoorCloseClip = 12, kBabyLaughClip = 13,
    };

    static void BindMethods(wm::MethodTable& t) {
        t.Add("ClickSound", &T::ClickSound);
        t.Add("StopGameOverSound", &T::StopGameOverSound);
        t.Add("playsound", &T::playsound);
        t.Add("playAllSounds", &T::playAllSounds);
        t.Add("PlayBGSound", &T::PlayBGSound);
        t.Add("PlayClickSound2", &T::PlayClickSound2);
        t.Add("PlayErrorSound2", &T::PlayErrorSound2);
        t.Add("StopClockSound", &T::StopClockSound);
        t.Add("ResetSoundsAfterAd", &T::ResetSoundsAfterAd);
    }

    void visit(wm::FieldVisitor& v) override {
        v.field("footsSound", footsSound);
        v.field("sound_AS", sound_AS);
        v.field("soundClips", soundClips);
        v.field("mAudioSource", mAudioSource);
        v.field("aSource", aSource);
        v.field("isMuted", this->isMuted);
        v.field("pickup_clip", pickup_clip);
        v.field("isvalide", isvalide);
        v.field("btn_use", btn_use);
        RequireAtLeast(v, "sound_AS", sound_AS.size(), T::kLeastSlots);
        RequireAtLeast(v, "soundClips", soundClips.size(), T::kLeastClips);
    }

    Source footsSound;
    std::vector<Source> sound_AS;
    std::vector<Clip> soundClips;
    Source mAudioSource;  // the last object source PlayMSound played
    Source aSource;       // the last temporary point source
    Clip pickup_clip;
    bool isvalide = false;
    wm::Ref<wm::GameObject> btn_use;

    // Every source gets its pause keeper, as the editor's validation gave them, and the
    // scene's sound setting is read when the scene starts.
    void OnAwake() override {
        addScript();
        SetUpSound();
    }
    void SetUpSound() {
        const int setting = VariableConstants::GetSoundValue();
        if constexpr (requires { T::ShowSoundButton(setting); })
            T::ShowSoundButton(setting);
        else if (DialogUtils* hub = DialogUtils::Instance())
            hub->SetSoundButtonSprite(setting == 1 ? 1 : 0);
        this->isMuted = setting != 1;
        Self().SetValume(this->isMuted);
    }

    // Muted: every source muted. Otherwise each slot but the player's pauses (true) or resumes
    // (false) through its keeper, a pause stops the player's slot a moment later, and the
    // object and point sources are muted with the pause.
    void SetValume(bool val) {
        if (this->isMuted) {
            for (const Source& s : sound_AS) this->Mute(s, true);
            for (const Source* s : {&mAudioSource, &aSource, &footsSound}) this->Mute(*s, true);
            return;
        }
        for (size_t i = 0; i < sound_AS.size(); ++i)
            if (i != kPlayerSlot)
                this->Keep(sound_AS[i], val);
            else if (val)
                this->Invoke("ClickSound", kPlayerSlotStop);
        this->Mute(mAudioSource, val);
        this->Mute(aSource, val);
    }
    // The sound switched back on in the middle of a scene: every source is heard again,
    // nothing that was paused starts.
    void UnmuteAll() {
        for (const Source& s : sound_AS) this->Mute(s, false);
        for (const Source* s : {&mAudioSource, &aSource, &footsSound}) this->Mute(*s, false);
    }
    void PlayAllSounds() { this->Invoke("playAllSounds", T::kResumeDelay); }
    void playAllSounds() {
        if constexpr (T::kLiftsListenerPause) wm::AudioListener::SetPause(false);
        Self().SetValume(false);
    }
    // Every slot stops at once but the player's, which ends its one-shot a moment later.
    void StopAllSounds() {
        this->Invoke("StopGameOverSound", 1);
        this->StopSource(mAudioSource);
        for (size_t i = 0; i < sound_AS.size(); ++i)
            if (i != kPlayerSlot)
                this->StopSource(sound_AS[i]);
            else
                this->Invoke("ClickSound", kPlayerSlotStop);
        StopPreviousSound();
        this->Invoke("playsound", 1);
    }
    // A source that plays on activation starts again; an inactive one stays inactive.
    void ResetSoundsAfterAd() {
        for (size_t i : T::kResetSlots)
            if (wm::AudioSource* s = Slot(i); s && s->gameObject()->activeSelf()) {
                s->gameObject()->SetActive(false);
                s->gameObject()->SetActive(true);
            }
    }

    // Music, car, clock and jingles on their slots.
    void PlayBGSound() {
        wm::AudioSource* s = Slot(kMusicSlot);
        if (!s || s->isPlaying()) return;
        s->Play();
        s->volume = VariableConstants::current_bg_sound_volume;
    }
    void PlayCarSound() {
        wm::AudioSource* s = Slot(kCarSlot);
        if (!s || s->isPlaying()) return;
        s->volume = kCarVolume;
        s->Play();
    }
    void StopCarSound() { StopIfPlaying(kCarSlot); }
    void PlayCarDoorOpenSound() { OneShot(kCarSlot, kDoorOpenClip, kCarVolume); }
    void PlayCarDoorCloseSound() { OneShot(kCarSlot, kDoorCloseClip, kCarVolume); }
    // The tick becomes the slot's clip even while it runs, without a restart.
    void PlayClockSound() {
        wm::AudioSource* s = Slot(kClockSlot);
        if (!s) return;
        s->clip = ClipAt(kClockClip);
        if (s->isPlaying()) return;
        s->loop = true;
        s->Play();
    }
    void StopClockSound() { StopIfPlaying(kClockSlot); }
    void PlayLevelCompleteSound() { OneShot(kClockSlot, kLevelCompleteClip, 1); }
    void PlayGameOverSound() {
        wm::AudioSource* s = Slot(kClockSlot);
        if (!s) return;
        s->clip = ClipAt(kGameOverClip);
        s->loop = false;
        if (s->clip) s->PlayOneShot(s->clip, 1);
    }
    void PlayGameOversSound() {
        wm::AudioSource* s = Slot(kPlayerSlot);
        if (!s) return;
        s->Stop();
        s->clip = ClipAt(kGameOverClip);
        s->Play();
    }

    // The player-position source.
    void PlaySoundAtPlayerPosition(Clip sclip, float svolume) {
        if (wm::AudioSource* at = Slot(kPlayerSlot); at && sclip) at->PlayOneShot(std::move(sclip), svolume);
    }
    void PlayClickSound(Clip clip) {
        if (!clip) clip = ClipAt(kClickClip);
        if (clip) Self().PlaySoundAtPlayerPosition(std::move(clip), 1);
    }
    void PlayClickSound() { PlayClickSound(nullptr); }
    void PlayClickSound2() { PlayClickSound(nullptr); }
    void PlayErrorSound() { AtPlayer(kErrorClip, 0.9f); }
    void PlayErrorSound2() { AtPlayer(kError2Clip, 0.9f); }
    void StopGameOverSound() { this->StopSource(PlayerSlot()); }
    void ClickSound() { StopGameOverSound(); }
    void StopPlayerPositionSound() { StopGameOverSound(); }
    void StopFpsPositionSound() { this->StopPlayerSource(PlayerSlot(), false); }
    void playsound() { StopFpsPositionSound(); }
    void SetPramSound(Clip sclip, float svolume) {
        wm::AudioSource* s = Slot(kPlayerSlot);
        if (!s) return;
        s->Stop();
        s->clip = std::move(sclip);
        s->volume = svolume;
        s->mute = this->isMuted;
    }
    void PlayPramSound() {
        if (wm::AudioSource* s = Slot(kPlayerSlot); s && !s->isPlaying()) s->Play();
    }
    void StopPramSound() { StopGameOverSound(); }

    // Sounds at a point and on other objects.
    void PlaySoundAtpostion(const wm::Transform* myTransform, Clip clip, float valume, bool loop) {
        if (!clip || !myTransform) return;
        wm::AudioSource* s = wm::AudioSource::PlayClipAtPoint(std::move(clip), myTransform->position(), valume);
        if (!s) return;
        s->mute = this->isMuted;
        s->loop = loop;
        s->spatialBlend = 1;
        s->pitch = 1;
        s->minDistance = 1;
        s->maxDistance = 500;
        aSource = s;
    }
    void StopPreviousSound() { this->StopPlayerSource(aSource, false); }
    // Muted with this scene's own setting: the house's singleton is not in these scenes.
    void PlayMSound(wm::GameObject* obj, Clip clip, float valum) {
        wm::AudioSource* s = obj ? obj->GetComponent<wm::AudioSource>() : nullptr;
        mAudioSource = s;
        if (!s) return;
        s->clip = std::move(clip);
        s->volume = valum;
        s->mute = this->isMuted;
        s->Play();
    }
    void StopMSound() { this->StopSource(mAudioSource); }
    void SetFootsSound(wm::AudioSource* source) { footsSound = source; }
    void EnableBtn() {
        if (btn_use) btn_use->SetActive(false);
    }
    // Gives every source the pause keeper it lacks.
    void addScript() {
        for (const Source* s : {&mAudioSource, &aSource, &footsSound}) AddKeeper(*s);
        for (const Source& s : sound_AS) AddKeeper(s);
    }
    void SetupValidate() {
        isvalide = false;
        addScript();
    }

    // The clip at `i` of the table; none past its end.
    Clip ClipAt(size_t i) const { return i < soundClips.size() ? soundClips[i] : nullptr; }

protected:
    wm::AudioSource* Slot(size_t i) const { return i < sound_AS.size() ? sound_AS[i].get() : nullptr; }

private:
    T& Self() { return static_cast<T&>(*this); }
    Source PlayerSlot() const { return Source(Slot(kPlayerSlot)); }
    void StopIfPlaying(size_t slot) {
        if (wm::AudioSource* s = Slot(slot); s && s->isPlaying()) s->Stop();
    }
    void OneShot(size_t slot, size_t clip, float volume) {
        wm::AudioSource* s = Slot(slot);
        if (Clip c = ClipAt(clip); s && c) s->PlayOneShot(std::move(c), volume);
    }
    void AtPlayer(size_t clip, float volume) {
        if (Clip c = ClipAt(clip)) Self().PlaySoundAtPlayerPosition(std::move(c), volume);
    }
    static void AddKeeper(const Source& s) {
        if (s && !s->template GetComponent<AudioSourceHandlerAfterAd>())
            s->gameObject()->template AddComponent<AudioSourceHandlerAfterAd>();
    }
};
