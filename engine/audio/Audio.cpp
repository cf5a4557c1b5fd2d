#include "engine/audio/Audio.h"

#include <type_traits>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PoseMemo.h"
#include "engine/time/Time.h"

namespace wm {

namespace {
struct State {
    std::unique_ptr<AudioDevice> device = std::make_unique<SilentAudioDevice>();
    uint64_t nextVoice = 1;
    std::vector<Voice> voices;  // empty between frames; its room serves the next one
    std::vector<AudioSource*> sources;  // likewise
    PoseMemo<ListenerPose> pose;  // the listener's, as last worked out
};
State& S() {
    static State state;
    return state;
}

// The sources on active objects, in instance order. A frame's audio work destroys
// nothing at once (a played-out temporary source only asks to go at the frame's end),
// so plain pointers stay good through it.
void GatherActive(std::vector<AudioSource*>& out) {
    static_assert(std::is_final_v<AudioSource>, "a derived source would not be in these instances");
    for (Component* c : AudioSource::StaticType().instances)
        if (!c->destroyRequested() && c->gameObject()->activeInHierarchy()) out.push_back(static_cast<AudioSource*>(c));
}

// The pose walks the listener's hierarchy; it stands while the transform's chain stamp does,
// as it mostly does between the frames a sound plays in.
ListenerPose PoseOf(const AudioListener& listener) {
    return S().pose.Get(*listener.transform(), [](const Transform& t) {
        ListenerPose pose;
        pose.present = true;
        pose.position = t.position();
        pose.right = t.right();
        return pose;
    });
}
}  // namespace

void Audio::Install() {
    AudioSource::StaticType();
    AudioListener::StaticType();
}

// Most sources are silent most frames: the listener's pose is read only when one of
// them plays.
void Audio::Update() {
    const bool paused = AudioListener::pause();
    std::vector<AudioSource*>& sources = S().sources;
    GatherActive(sources);
    for (AudioSource* source : sources) source->Advance(Time::unscaledDeltaTime(), paused);

    AudioListener* listener = AudioListener::Active();  // asked every frame: it warns of a second one
    ListenerPose pose;
    std::vector<Voice>& voices = S().voices;
    for (AudioSource* source : sources) {
        if (!source->isPlaying() || !source->isActiveAndEnabled()) continue;
        if (listener && !pose.present) pose = PoseOf(*listener);
        source->CollectVoices(pose, paused, voices);
    }
    sources.clear();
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
    // Null becomes the silent device, so device() and Update can dereference without a test.
    S().device = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
}

AudioDevice& Audio::device() { return *S().device; }

uint64_t Audio::NewVoiceId() { return S().nextVoice++; }

}  // namespace wm
