#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/ActiveRefs.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace wm {

namespace {
struct State {
    std::unique_ptr<AudioDevice> device = std::make_unique<SilentAudioDevice>();
    uint64_t nextVoice = 1;
    std::vector<Voice> voices;  // empty between frames; its room serves the next one
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void Audio::Install() {
    AudioSource::StaticType();
    AudioListener::StaticType();
}

void Audio::Update() {
    const bool paused = AudioListener::pause();
    const auto sources = ActiveRefsOf<AudioSource>();
    for (const auto& s : sources)
        if (AudioSource* source = s.get()) source->Advance(Time::unscaledDeltaTime(), paused);

    ListenerPose pose;
    if (AudioListener* listener = AudioListener::Active()) {
        pose.present = true;
        pose.position = listener->transform()->position();
        pose.right = listener->transform()->right();
    }
    std::vector<Voice>& voices = S().voices;
    for (const auto& s : sources)
        if (AudioSource* source = s.get(); source && source->isActiveAndEnabled())
            source->CollectVoices(pose, paused, voices);
    S().device->Submit(voices);
    voices.clear();  // holds no clip past the frame
}

void Audio::Reset() {
    AudioListener::ResetSettings();
    AudioClip::ClearRegistry();
    S() = State{};
}

void Audio::OpenSystemDevice() {
    std::string error;
    if (auto card = MixerAudioDevice::Open(error)) {
        UseDevice(std::move(card));
        return;
    }
    Log::Warning("Playing without sound: " + error);
    UseDevice(std::make_unique<SilentAudioDevice>());
}

void Audio::UseDevice(std::unique_ptr<AudioDevice> device) {
    S().device = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
}

AudioDevice& Audio::device() { return *S().device; }

uint64_t Audio::NewVoiceId() { return S().nextVoice++; }

}  // namespace wm
