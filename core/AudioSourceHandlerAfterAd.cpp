/*
 * Two independent flows work on one audio source. A pause stops the source and remembers its
 * position, and a resume plays on from there. The ad events instead copy the whole set of settings
 * when an ad starts and write them back when it closes. Both flows keep the position in
 * audioSettings.time, while wasPlayingBeforePause and hasSnapshot_ tell whether each has something
 * to restore.
 */
#include "core/AudioSourceHandlerAfterAd.h"

#include "core/AdService.h"
#include "core/VariableConstants.h"

WM_REGISTER_COMPONENT(AudioSourceHandlerAfterAd)

void AudioSourceHandlerAfterAd::BindMethods(wm::MethodTable& t) {
    t.Add("SetupSourceOnPauseAndPlay", &AudioSourceHandlerAfterAd::SetupSourceOnPauseAndPlay);
    t.Add("PlaySourceOnPlay", &AudioSourceHandlerAfterAd::PlaySourceOnPlay);
}

void AudioSourceHandlerAfterAd::TakeSource() {
    source = GetComponent<wm::AudioSource>();
}

void AudioSourceHandlerAfterAd::Awake() {
    TakeSource();
}

void AudioSourceHandlerAfterAd::OnEnable() {
    TakeSource();
    // The ids are kept because OnDisable unsubscribes by them; a disabled component hears no ad
    // events.
    startSubscription_ =
        AdService::OnAdStartAudioSettings.Subscribe([this] { OnAdStart(); }, this);
    closeSubscription_ =
        AdService::OnAdCloseAudioSettings.Subscribe([this] { OnAdClose(); }, this);
}

void AudioSourceHandlerAfterAd::OnDisable() {
    AdService::OnAdStartAudioSettings.Unsubscribe(startSubscription_);
    AdService::OnAdCloseAudioSettings.Unsubscribe(closeSubscription_);
}

void AudioSourceHandlerAfterAd::SetupSourceOnPauseAndPlay(bool val) {
    if (!source) TakeSource();
    if (!source) return;
    if (!val) {
        if (VariableConstants::GetSoundValue() == 1) source->mute = false;
        PlaySourceOnPlay();
        return;
    }
    if (!source->isPlaying()) return;  // paused twice: the first position stays
    audioSettings.time = source->time();
    // Set only when a playing source was stopped, so resuming does not start a source that was
    // silent before the pause.
    wasPlayingBeforePause = true;
    source->Stop();
}

void AudioSourceHandlerAfterAd::PlaySourceOnPlay() {
    if (!source) TakeSource();
    if (!source || !wasPlayingBeforePause) return;
    // Cleared first, so a second resume neither rewinds nor restarts the source.
    wasPlayingBeforePause = false;
    source->SetTime(audioSettings.time);
    source->Play();
}

void AudioSourceHandlerAfterAd::GetAuidioSourceValues() {
    // Without a source the old values stay, which is why OnAdStart marks a snapshot only when
    // there is one.
    if (!source) return;
    audioSettings.time = source->time();
    audioSettings.isMute = source->mute;
    audioSettings.isLoop = source->loop;
    audioSettings.isPlaying = source->isPlaying();
    audioSettings.isPlayOnAwake = source->playOnAwake;
    audioSettings.clip = source->clip;
}

void AudioSourceHandlerAfterAd::SetAuidioSourceValues() {
    if (!source) return;
    // The clip first, so that the position can be set on it.
    source->clip = audioSettings.clip;
    source->SetTime(audioSettings.time);
    source->mute = audioSettings.isMute;
    source->loop = audioSettings.isLoop;
    source->playOnAwake = audioSettings.isPlayOnAwake;
}

void AudioSourceHandlerAfterAd::OnAdStart() {
    GetAuidioSourceValues();
    hasSnapshot_ = source != nullptr;
}

void AudioSourceHandlerAfterAd::OnAdClose() {
    if (!hasSnapshot_) return;
    // Each snapshot is used once; a further close event without a new start changes nothing.
    hasSnapshot_ = false;
    SetAuidioSourceValues();
    // A source that was silent when the ad started gets its settings back but is not started.
    if (!audioSettings.isPlaying || !source) return;
    audioSettings.isPlaying = false;
    if (!source->isPlaying()) source->Play();  // a playing source was already moved to the position
}
