#include "chapters/night/SoundManager_Main.h"

#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(SoundManager_Main)

void SoundManager_Main::BindMethods(wm::MethodTable& t) {
    t.Add("PlayBGSound", &SoundManager_Main::PlayBGSound);
    t.Add("PlayClickSound2", &SoundManager_Main::PlayClickSound2);
    t.Add("PlayToothBrushSound", &SoundManager_Main::PlayToothBrushSound);
    t.Add("StopToothBrushSound", &SoundManager_Main::StopToothBrushSound);
    t.Add("PlayMilkPouringSound", &SoundManager_Main::PlayMilkPouringSound);
    t.Add("StopMilkPouringSound", &SoundManager_Main::StopMilkPouringSound);
    t.Add("StartFlushSound", &SoundManager_Main::StartFlushSound);
}

void SoundManager_Main::visit(wm::FieldVisitor& v) {
    v.field("sound_AS", sound_AS);
    v.field("soundClips", soundClips);
    v.field("pickup_clip", pickup_clip);
    v.field("isMuted", isMuted);
}

void SoundManager_Main::SetUpSound() {
    isMuted = VariableConstants::GetSoundValue() != 1;
    SetValume(isMuted);
}

void SoundManager_Main::PlayBGSound() {
    wm::AudioSource* bg = Slot(BG);
    if (!bg || bg->isPlaying()) return;
    bg->Play();
    bg->volume = VariableConstants::current_bg_sound_volume;
}

void SoundManager_Main::PlayClockSound() {
    wm::AudioSource* clock = Slot(CLOCK);
    if (!clock) return;
    clock->clip = ClipAt(CLOCK_TICK);
    if (clock->isPlaying()) return;
    clock->loop = true;
    clock->Play();
}

void SoundManager_Main::StopClockSound() {
    if (wm::AudioSource* clock = Slot(CLOCK); clock && clock->isPlaying()) clock->Stop();
}

void SoundManager_Main::PlayLevelCompleteSound() {
    if (wm::AudioSource* clock = Slot(CLOCK); clock && ClipAt(LEVEL_COMPLETE)) clock->PlayOneShot(ClipAt(LEVEL_COMPLETE), 1);
}

void SoundManager_Main::PlayGameOversSound() {
    wm::AudioSource* at = Slot(PLAYER);
    if (!at) return;
    at->Stop();
    at->clip = ClipAt(GAME_OVER);
    at->Play();
}

void SoundManager_Main::PlaySoundAtPlayerPosition(Clip sclip, float svolume, bool isloop) {
    wm::AudioSource* at = Slot(PLAYER);
    if (!at) return;
    if (!isloop) {
        if (sclip) at->PlayOneShot(std::move(sclip), svolume);
        return;
    }
    at->Stop();
    at->clip = std::move(sclip);
    at->volume = svolume;
    at->mute = isMuted;
    at->Play();
}

void SoundManager_Main::PlayAtPlayerClip(size_t clip, float volume) {
    if (Clip c = ClipAt(clip)) PlaySoundAtPlayerPosition(std::move(c), volume, false);
}

void SoundManager_Main::PlaySoundAtpostion(const glm::vec3& at, Clip clip, float valume) {
    if (!clip) return;
    if (wm::AudioSource* point = wm::AudioSource::PlayClipAtPoint(std::move(clip), at, valume)) point->mute = isMuted;
}

void SoundManager_Main::PlaySlot(size_t slot, bool play) {
    wm::AudioSource* s = Slot(slot);
    if (!s) return;
    if (play)
        s->Play();
    else
        s->Stop();
}

void SoundManager_Main::PlayOtherSound(wm::AudioSource* source, Clip clip, float valume_t, bool oneshot) {
    current_source = source;
    if (!source) return;
    source->Stop();
    source->clip = clip;
    source->mute = isMuted;
    source->volume = valume_t;
    if (oneshot)
        source->PlayOneShot(std::move(clip), valume_t);
    else
        source->Play();
}

void SoundManager_Main::StopOtherSound() {
    if (current_source) current_source->Stop();
}

// A source that plays on activation starts again; the baby's cry on slot 2 is left alone.
void SoundManager_Main::ResetSoundsAfterAd() {
    for (size_t slot : {BG, WASH}) {
        wm::AudioSource* s = Slot(slot);
        if (!s || !s->gameObject()->activeSelf()) continue;
        s->gameObject()->SetActive(false);
        s->gameObject()->SetActive(true);
    }
}
