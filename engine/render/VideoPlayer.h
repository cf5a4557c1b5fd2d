#pragma once
// Plays a video clip descriptor onto a camera plane, a render texture or a renderer's
// material property. Prepare takes one frame and then raises prepareCompleted; play raises
// started; reaching the end raises loopPointReached, then loops or ends.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/VideoClip.h"

namespace wm {

enum class VideoRenderMode { CameraFarPlane, CameraNearPlane, RenderTexture, MaterialOverride, APIOnly };
enum class VideoTimeUpdateMode { RealTime, GameTime };

class VideoPlayer final : public Behaviour {
    WM_COMPONENT(VideoPlayer, Behaviour)
public:
    static void BindMethods(MethodTable& t);
    void visit(FieldVisitor& v) override;

    std::shared_ptr<const VideoClip> clip;
    bool playOnAwake = true;
    bool isLooping = false;
    float playbackSpeed = 1;
    VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
    Ref<Camera> targetCamera;
    Ref<Renderer> targetMaterialRenderer;
    std::string targetMaterialProperty = "_MainTex";
    std::shared_ptr<RenderTexture> targetTexture;
    VideoTimeUpdateMode timeUpdateMode = VideoTimeUpdateMode::RealTime;

    Event<VideoPlayer*> prepareCompleted;
    Event<VideoPlayer*> started;
    Event<VideoPlayer*> loopPointReached;

    void Prepare();
    void Play();
    void Pause();
    void Stop();  // back to the start, unprepared

    bool isPrepared() const { return state_ != State::Idle && state_ != State::Preparing; }
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Played to the end of its clip (not looping): its position stands at the clip's length.
    bool isEnded() const { return state_ == State::Ended; }
    // -1 until prepared.
    long frame() const;
    void SetFrame(long frame);
    double time() const { return time_; }
    void SetTime(double seconds);
    long frameCount() const { return clip ? clip->frameCount : 0; }
    float frameRate() const { return clip ? clip->frameRate : 0; }
    double length() const { return clip ? clip->length() : 0; }
    // The picture it draws into, once prepared.
    std::shared_ptr<Texture> texture() const;

    // Engine side, once a frame.
    void Advance(float realSeconds, float gameSeconds);

protected:
    void EngineEnable() override;
    void EngineDisable() override { Stop(); }

private:
    enum class State { Idle, Preparing, Prepared, Playing, Paused, Ended };
    void FinishPreparing();
    void Start();

    State state_ = State::Idle;
    bool playWhenPrepared_ = false;
    double time_ = 0;
    std::shared_ptr<Texture> output_;
};

}  // namespace wm
