/*
 * Runs playback as a state machine: requests change the state, while Advance, called once a frame,
 * completes preparation and moves the clock. Play on an unprepared player only records the wish to
 * start, which is honoured after prepareCompleted has been raised. Listeners may change the state
 * or destroy the player, so both are checked again wherever more work follows an event.
 */
#include "engine/render/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace wm {

WM_REGISTER_COMPONENT(VideoPlayer)

void VideoPlayer::BindMethods(MethodTable& t) {
    t.Add("Prepare", &VideoPlayer::Prepare);
    t.Add("Play", &VideoPlayer::Play);
    t.Add("Pause", &VideoPlayer::Pause);
    t.Add("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::visit(FieldVisitor& v) {
    v.field("clip", clip);
    v.field("playOnAwake", playOnAwake);
    v.field("isLooping", isLooping);
    v.field("playbackSpeed", playbackSpeed);
    v.field("renderMode", renderMode);
    v.field("targetCamera", targetCamera);
    v.field("targetMaterialRenderer", targetMaterialRenderer);
    v.field("targetMaterialProperty", targetMaterialProperty);
    v.field("timeUpdateMode", timeUpdateMode);
}

void VideoPlayer::EngineEnable() {
    if (playOnAwake && clip) Play();
}

void VideoPlayer::Prepare() {
    if (!clip) {
        Log::Once("video:noclip:" + gameObject()->path(), "VideoPlayer on '" + gameObject()->path() + "' has no clip");
        return;
    }
    if (state_ == State::Idle) state_ = State::Preparing;
}

void VideoPlayer::Play() {
    if (state_ == State::Idle || state_ == State::Preparing) {
        playWhenPrepared_ = true;
        Prepare();
        return;
    }
    // Resuming keeps the position and does not raise started again; that event belongs to Start.
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    // Only a finished clip is rewound. A player that is merely prepared starts from the position
    // set beforehand.
    if (state_ == State::Ended) time_ = 0;
    if (state_ != State::Playing) Start();
}

void VideoPlayer::Pause() {
    // Pausing during preparation cancels the waiting start but lets preparation finish, so the
    // player then rests in Prepared.
    if (state_ == State::Playing) state_ = State::Paused;
    else if (state_ == State::Preparing) playWhenPrepared_ = false;
    else if (state_ == State::Idle) Prepare();
}

void VideoPlayer::Stop() {
    state_ = State::Idle;
    playWhenPrepared_ = false;
    time_ = 0;
    output_ = nullptr;
}

long VideoPlayer::frame() const {
    if (!isPrepared() || !clip || clip->frameCount <= 0) return -1;
    // SetFrame stores a frame as f / rate, and multiplying back can land just below f; the small
    // addition keeps floor from giving the frame before. At the end of a 90-frame clip at rate 30,
    // time 3 gives 90, which the clamp turns into 89, the last frame.
    const long f = static_cast<long>(std::floor(time_ * clip->frameRate + 1e-6));
    return std::clamp(f, 0L, clip->frameCount - 1);
}

void VideoPlayer::SetFrame(long f) {
    if (!clip || clip->frameRate <= 0) return;
    const long last = std::max(0L, clip->frameCount - 1);
    SetTime(static_cast<double>(std::clamp(f, 0L, last)) / clip->frameRate);
}

void VideoPlayer::SetTime(double seconds) { time_ = std::clamp(seconds, 0.0, length()); }

std::shared_ptr<Texture> VideoPlayer::texture() const {
    if (!isPrepared()) return nullptr;
    return renderMode == VideoRenderMode::RenderTexture ? targetTexture : output_;
}

void VideoPlayer::FinishPreparing() {
    output_ = std::make_shared<Texture>(clip->name, clip->width, clip->height);
    // material() gives the renderer's own copy, so other renderers sharing the material do not
    // show the video.
    if (renderMode == VideoRenderMode::MaterialOverride && targetMaterialRenderer)
        if (auto m = targetMaterialRenderer->material()) m->SetTexture(targetMaterialProperty, output_);
    state_ = State::Prepared;
    Ref<VideoPlayer> self(this);
    prepareCompleted.Raise(this);
    // A listener may already have called Play, which starts at once from Prepared and clears the
    // flag, or Pause or Stop; the checks keep started from being raised twice or against its wish.
    if (self && state_ == State::Prepared && playWhenPrepared_) Start();
}

void VideoPlayer::Start() {
    playWhenPrepared_ = false;
    state_ = State::Playing;
    started.Raise(this);
}

void VideoPlayer::Advance(float realSeconds, float gameSeconds) {
    if (state_ == State::Preparing) {
        if (clip) FinishPreparing();
        else Stop();
        return;
    }
    if (state_ != State::Playing || !clip) return;
    const float seconds = timeUpdateMode == VideoTimeUpdateMode::GameTime ? gameSeconds : realSeconds;
    // A negative speed counts as 0, so the clock never runs backwards here.
    time_ += seconds * std::max(0.0f, playbackSpeed);
    const double end = clip->length();
    if (time_ < end) return;
    Ref<VideoPlayer> self(this);
    loopPointReached.Raise(this);
    if (!self || state_ != State::Playing) return;
    if (isLooping && end > 0) {
        // The overshoot is kept so that loops do not drift: a clip of 3 seconds reaching 3.25 goes
        // on from 0.25.
        time_ = std::fmod(time_, end);
    } else {
        time_ = end;
        state_ = State::Ended;
    }
}

}  // namespace wm
