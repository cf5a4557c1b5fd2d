/*
 * Keeps the play heads of one source: the main clip, which is stopped, delayed or playing, and a
 * list of one-shots beside it. Play, Stop and SetTime only change this state. Audio::Update then
 * calls Advance, which moves the heads on, and after it CollectVoices, which turns what is
 * sounding into voices with left and right gains. The epoch sent with the main voice goes up when
 * its head is set or a delayed start begins, but not when a loop wraps.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace wm {

WM_REGISTER_COMPONENT(AudioSource)

void AudioSource::BindMethods(MethodTable& t) {
    t.Add("Play", &AudioSource::Play);
    t.Add("PlayDelayed", &AudioSource::PlayDelayed);
    t.Add("Stop", &AudioSource::Stop);
    t.Add("Pause", &AudioSource::Pause);
    t.Add("UnPause", &AudioSource::UnPause);
}

void AudioSource::visit(FieldVisitor& v) {
    v.field("clip", clip);
    v.field("playOnAwake", playOnAwake);
    v.field("loop", loop);
    v.field("mute", mute);
    v.field("volume", volume);
    v.field("pitch", pitch);
    v.field("spatialBlend", spatialBlend);
    v.field("minDistance", minDistance);
    v.field("maxDistance", maxDistance);
    v.field("rolloffMode", rolloffMode);
    v.field("ignoreListenerPause", ignoreListenerPause);
}

void AudioSource::EngineEnable() {
    if (playOnAwake && clip) Play();
}

// The log key holds both the action and the object's path, so each pairing is reported separately.
bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Once(std::string("audio:disabled:") + what + ":" + gameObject()->path(),
              std::string("Cannot ") + what + " a disabled audio source on '" + gameObject()->path() + "'");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    if (!voiceId_) voiceId_ = Audio::NewVoiceId();
    ++epoch_;
    paused_ = false;
    delay_ = 0;
    // A position set by SetTime while stopped is used for one Play; the next starts from 0 again.
    if (!startSet_) position_ = 0;
    startSet_ = false;
    state_ = clip ? State::Playing : State::Stopped;
}

void AudioSource::PlayDelayed(float seconds) {
    Play();
    // Play leaves the state Stopped when it has no clip, and then there is nothing to delay.
    if (state_ != State::Playing || seconds <= 0) return;
    state_ = State::Delayed;
    delay_ = seconds;
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    paused_ = false;
    position_ = 0;
    startSet_ = false;
    delay_ = 0;
    oneShots_.clear();
    ++epoch_;
}

void AudioSource::Pause() {
    // With nothing sounding the flag stays off; otherwise a one-shot added later would be held at
    // once.
    if (state_ != State::Stopped || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::SetTime(float seconds) {
    if (!clip || clip->length() <= 0) return;
    // Kept just below the length, because Move takes a position at the length as the end of the
    // clip.
    position_ = std::clamp<double>(seconds, 0.0, std::nextafter(static_cast<double>(clip->length()), 0.0));
    startSet_ = state_ == State::Stopped;
    ++epoch_;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
    if (!shot) {
        Log::Warning("PlayOneShot on '" + gameObject()->path() + "' was given no clip");
        return;
    }
    if (!CanPlay("play a one-shot on")) return;
    oneShots_.push_back({Audio::NewVoiceId(), std::move(shot), 0, volumeScale});
}

AudioSource* AudioSource::PlayClipAtPoint(std::shared_ptr<const AudioClip> shot, const glm::vec3& position,
                                          float volume) {
    if (!shot) return nullptr;
    GameObject* object = GameObject::Create("One shot audio");
    object->transform()->SetPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = std::move(shot);
    source->spatialBlend = 1;
    source->volume = volume;
    source->temporary_ = true;
    // Comes after the clip is set: without one the state would stay Stopped, and the next Advance
    // would destroy the object as played out.
    source->Play();
    return source;
}

double AudioSource::Rate() const { return std::clamp(pitch, 0.0f, 3.0f); }

void AudioSource::Advance(float seconds, bool listenerPaused) {
    // A paused source returns here, so a temporary one is not mistaken for played out and
    // destroyed.
    if (Held(listenerPaused) || seconds <= 0) return;
    if (isPlaying()) Move(seconds);  // a stopped source, as most are most frames, has no play head to move
    if (temporary_ && !isPlaying()) {
        temporary_ = false;
        Destroy(gameObject());
    }
}

void AudioSource::Move(float seconds) {
    const double step = seconds * Rate();
    // One-shots move before the delay is looked at, so they play on while the main clip waits.
    for (Shot& s : oneShots_) s.position += step;
    std::erase_if(oneShots_, [](const Shot& s) { return s.position >= s.clip->length(); });

    double run = step;
    if (state_ == State::Delayed) {
        delay_ -= seconds;
        if (delay_ > 0) return;
        // The delay runs in real seconds, the head at the rate: with 0.01 s left, a 0.016 s frame
        // and pitch 2, the clip starts 0.012 s in.
        run = -delay_ * Rate();  // the part of this frame after the delay ran out
        delay_ = 0;
        state_ = State::Playing;
        ++epoch_;
    }
    if (state_ != State::Playing) return;
    if (!clip || clip->length() <= 0) {
        Stop();
        return;
    }
    position_ += run;
    const double length = clip->length();
    if (position_ < length) return;
    if (loop) {
        // Keeps the overshoot, so a 2 s clip reaching 2.03 goes on from 0.03.
        position_ = std::fmod(position_, length);
    } else {
        state_ = State::Stopped;
        position_ = 0;
    }
}

void AudioSource::Gains(const ListenerPose& listener, float scale, float& left, float& right) const {
    left = right = 0;
    if (mute || !listener.present) return;
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    const glm::vec3 offset = transform()->position() - listener.position;
    const float distance = glm::length(offset);
    float falloff = 1;
    // The floor on near avoids dividing by zero, and far is never below near. At the defaults,
    // distance 4 gives 0.25 in logarithmic mode, which levels off at 1/500 past far, while linear
    // reaches 0.
    const float near = std::max(minDistance, 1e-4f), far = std::max(maxDistance, near);
    if (rolloffMode == AudioRolloffMode::Logarithmic)
        falloff = distance <= near ? 1 : near / std::min(distance, far);
    else
        falloff = distance <= near ? 1 : (distance >= far ? 0 : 1 - (distance - near) / (far - near));
    const float gain = std::clamp(volume, 0.0f, 1.0f) * scale * AudioListener::volume() * (1 - blend + blend * falloff);
    const float pan = distance > 1e-4f ? blend * glm::dot(offset / distance, listener.right) : 0;
    // Panning only lowers the far ear: a fully placed sound directly to the right gives pan 1, so
    // left is 0 and right keeps the full gain.
    left = gain * std::min(1.0f, 1 - pan);
    right = gain * std::min(1.0f, 1 + pan);
}

void AudioSource::CollectVoices(const ListenerPose& listener, bool listenerPaused, std::vector<Voice>& out) const {
    if (Held(listenerPaused) || !isPlaying()) return;  // past Held, not paused: playing means sounding
    const float rate = static_cast<float>(Rate());
    // A delayed source counts as playing but gives no main voice yet.
    if (state_ == State::Playing && clip) {
        Voice v{voiceId_, epoch_, clip, position_, rate, loop};
        Gains(listener, 1, v.gainLeft, v.gainRight);
        out.push_back(std::move(v));
    }
    for (const Shot& s : oneShots_) {
        Voice v{s.id, 0, s.clip, s.position, rate, false};
        Gains(listener, s.volumeScale, v.gainLeft, v.gainRight);
        out.push_back(std::move(v));
    }
}

}  // namespace wm
