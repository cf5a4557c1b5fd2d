#pragma once
// Plays a cut-scene: the one-time intro of the house (its clip set on the player) or a
// story chat's cut-scene (its clip loaded by the game manager's chosen path), with a skip
// button, and counts every cut-scene that ends or is skipped under "mcutscene".

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Scene.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Text.h"

class VideoPlayingControl : public wm::MonoBehaviour {
    WM_COMPONENT(VideoPlayingControl, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    // How long a player may take to prepare before the cut-scene ends as if skipped.
    static constexpr float kPrepareGiveUpSeconds = 10;
    static constexpr int kIntroSkipCountdown = 10;

    wm::Ref<wm::VideoPlayer> VP;
    float Video_Progress = 0;
    bool Is_Video_ready = false;
    std::function<void()> completeAction;
    wm::Ref<wm::GameObject> btnSkip;
    bool isSkiped = false;
    bool isSkipping = false;
    std::function<void()> onVideoStart, onVideoStop;
    std::function<void(float)> onVideoProgress;
    bool isLoadVideoFromResources = false;
    wm::Ref<wm::GameObject> camera;
    wm::Ref<wm::Text> textSkip;
    // The intro's clip: a video descriptor by resource path, given to the player when it has none.
    std::string videoClipPath;

    void Start() override;
    void OnDestroy() override;
    void StartVideo(std::function<void()> action);
    void PlayChatCutSceneVideo(std::function<void()> start, std::function<void()> close,
                               std::function<void(float)> updateProgress);
    void EnableSkipButton();
    void SkipVideoBeforeCompletion();
    void SkipVideo();
    void OnVideoStoped();
    void StopVideo();
    void DeleteVideo();

private:
    wm::Coroutine Preload();
    wm::Coroutine SkipCountdown();
    wm::Coroutine PlaySequence();
    void SetSkipButton(bool shown, bool usable);
    // A cut-scene belongs to the scene it started in: leaving that scene takes it off screen.
    void FollowScene();
    void OnSceneLeft(wm::Scene scene);
    // The end of play: false while it keeps going.
    bool PlayStep();

    bool played_ = false;  // StartVideo has run on this player
    bool ended_ = false;   // played out or skipped
    wm::Scene playingIn_;  // the scene the cut-scene plays for
    int sceneSubscription_ = 0;
};
