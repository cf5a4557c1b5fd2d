#pragma once
// Plays a clip on its object: play, play delayed, stop, pause and unpause keeping the
// position, loop, volume, pitch, mute, and a blend from flat (0) to placed in the world
// (1) with distance falloff. One-shots layer extra clips on the same source. The play
// position runs on real time, times the pitch.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/core/Behaviour.h"

namespace wm {

enum class AudioRolloffMode { Logarithmic, Linear };

// Where the sound is heard from this frame.
struct ListenerPose {
    bool present = false;
    glm::vec3 position{0};
    glm::vec3 right{1, 0, 0};
};

class AudioSource final : public Behaviour {
    WM_COMPONENT(AudioSource, Behaviour)
public:
    static void BindMethods(MethodTable& t);
    void visit(FieldVisitor& v) override;

    std::shared_ptr<const AudioClip> clip;
    bool playOnAwake = true;  // plays each time the source is enabled
    bool loop = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;  // 0..3; the position holds at 0
    float spatialBlend = 0;
    float minDistance = 1, maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    bool ignoreListenerPause = false;

    // From the start, also when it was playing or paused; from the position set while it
    // was stopped, if one was.
    void Play();
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1);
    // A temporary source at a point, fully placed in the world, gone once it has played.
    static AudioSource* PlayClipAtPoint(std::shared_ptr<const AudioClip> shot, const glm::vec3& position,
                                        float volume = 1);

    // True from Play until the clip ends or Stop, also while waiting to start or held by
    // the listener's pause; false while paused by Pause.
    bool isPlaying() const { return (state_ != State::Stopped || !oneShots_.empty()) && !paused_; }
    bool isPaused() const { return paused_; }
    bool isDelayed() const { return state_ == State::Delayed; }
    // Seconds into the clip; setting it seeks, or sets where the next Play starts.
    float time() const { return static_cast<float>(position_); }
    void SetTime(float seconds);
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

    // Engine side, once a frame: moves the play heads on by real seconds (a temporary
    // source that has played out goes away), then lists what is to be heard.
    void Advance(float seconds, bool listenerPaused);
    void CollectVoices(const ListenerPose& listener, bool listenerPaused, std::vector<Voice>& out) const;

protected:
    void EngineEnable() override;
    void EngineDisable() override { Stop(); }

private:
    enum class State { Stopped, Delayed, Playing };
    struct Shot {
        uint64_t id;
        std::shared_ptr<const AudioClip> clip;
        double position = 0;
        float volumeScale = 1;
    };
    bool CanPlay(const char* what) const;
    bool Held(bool listenerPaused) const { return paused_ || (listenerPaused && !ignoreListenerPause); }
    double Rate() const;
    void Move(float seconds);
    void Gains(const ListenerPose& listener, float scale, float& left, float& right) const;

    State state_ = State::Stopped;
    bool paused_ = false;
    bool temporary_ = false;
    double position_ = 0;
    bool startSet_ = false;  // the position was set while stopped: Play starts there
    double delay_ = 0;
    uint64_t voiceId_ = 0;
    uint32_t epoch_ = 0;
    std::vector<Shot> oneShots_;
};

}  // namespace wm
