#pragma once
// The pause keeper beside an audio source: a sound manager pauses the source through it and
// later resumes it from the same play position; it also snapshots the source around ads.

#include "core/AudioSourceSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"

class AudioSourceHandlerAfterAd : public wm::MonoBehaviour {
    WM_COMPONENT(AudioSourceHandlerAfterAd, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);

    wm::Ref<wm::AudioSource> source;
    bool wasPlayingBeforePause = false;
    AudioSourceSettings audioSettings;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // true pauses a playing source keeping its position; false resumes one paused that way.
    // Resuming also unmutes the source while the sound setting is on, so a source muted while
    // the sound was off is heard again once it is switched back on.
    void SetupSourceOnPauseAndPlay(bool val);
    void PlaySourceOnPlay();
    void GetAuidioSourceValues();
    void SetAuidioSourceValues();
    void OnAdStart();
    // Restores only a snapshot taken since the last restore: an empty one would wipe the clip.
    void OnAdClose();

    bool hasSnapshot() const { return hasSnapshot_; }

private:
    void TakeSource();
    bool hasSnapshot_ = false;
    int startSubscription_ = 0, closeSubscription_ = 0;
};
