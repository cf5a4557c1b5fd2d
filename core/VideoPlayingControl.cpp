#include "core/VideoPlayingControl.h"

#include "core/AdService.h"
#include "core/Plug.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

WM_REGISTER_COMPONENT(VideoPlayingControl)

namespace {
constexpr float kPreloadDelay = 0.5f;     // before a chat cut-scene's clip is loaded
constexpr float kChatSkipDelay = 1.5f;    // before a chat cut-scene's skip label is ready
constexpr float kSettleSeconds = 0.5f;    // after play starts, before progress is read
constexpr float kStopDelay = 0.3f, kDeleteDelay = 7;
constexpr float kEndProgress = 0.98f, kSkipProgress = 0.97f, kSkippedProgress = 0.99f;

bool IntroWatched() { return wm::PlayerPrefs::GetInt(VariableConstants::CUTSCENE_WATCHED, 0) != 0; }
}  // namespace

void VideoPlayingControl::BindMethods(wm::MethodTable& t) {
    t.Add("EnableSkipButton", &VideoPlayingControl::EnableSkipButton);
    t.Add("SkipVideoBeforeCompletion", &VideoPlayingControl::SkipVideoBeforeCompletion);
    t.Add("StopVideo", &VideoPlayingControl::StopVideo);
    t.Add("DeleteVideo", &VideoPlayingControl::DeleteVideo);
}

void VideoPlayingControl::visit(wm::FieldVisitor& v) {
    v.field("VP", VP);
    v.field("btnSkip", btnSkip);
    v.field("isLoadVideoFromResources", isLoadVideoFromResources);
    v.field("camera", camera);
    v.field("textSkip", textSkip);
    v.field("videoClipPath", videoClipPath);
}

void VideoPlayingControl::Start() {
    isSkiped = false;
    // An intro seen on an earlier start removes itself; one that just ended here stays
    // until its own removal.
    if (!isLoadVideoFromResources && IntroWatched()) {
        if (!played_) DeleteVideo();
        return;
    }
    StartCoroutine(Preload());
}

void VideoPlayingControl::OnDestroy() { wm::SceneManager::sceneUnloaded.Unsubscribe(sceneSubscription_); }

void VideoPlayingControl::FollowScene() {
    ended_ = false;
    playingIn_ = wm::SceneManager::GetActiveScene();
    if (!sceneSubscription_)
        sceneSubscription_ = wm::SceneManager::sceneUnloaded.Subscribe([this](wm::Scene s) { OnSceneLeft(s); }, this);
}

// The player lives on across scene loads (under the game manager): a cut-scene whose scene
// went before it ended stops and hides with its skip button, ready to play from the start
// when that scene asks again; one that had ended goes at once.
void VideoPlayingControl::OnSceneLeft(wm::Scene scene) {
    if (!(scene == playingIn_)) return;
    wm::SceneManager::sceneUnloaded.Unsubscribe(sceneSubscription_);
    sceneSubscription_ = 0;
    playingIn_ = {};
    if (ended_) return DeleteVideo();
    StopAllCoroutines();
    CancelInvoke();
    completeAction = nullptr;
    onVideoStart = onVideoStop = nullptr;
    onVideoProgress = nullptr;
    isSkiped = isSkipping = false;
    Video_Progress = 0;
    StopVideo();
    if (btnSkip) SetSkipButton(false, false);
    if (camera) camera->SetActive(false);
    gameObject()->SetActive(false);
}

wm::Coroutine VideoPlayingControl::Preload() {
    if (isLoadVideoFromResources) {
        co_await wm::WaitForSeconds{kPreloadDelay};
        const StoreManager* store = StoreManager::Instance();
        if (VP && store) VP->clip = wm::Resources::Load<wm::VideoClip>(store->selectVideoPath);
    } else if (VP && !VP->clip && !videoClipPath.empty()) {
        VP->clip = wm::Resources::Load<wm::VideoClip>(videoClipPath);
    }
    if (!VP) co_return;
    VP->Prepare();
    while (VP && !VP->isPrepared()) co_await wm::NextFrame{};
    if (!VP) co_return;
    Is_Video_ready = true;
    // The intro may have been told to play while it prepared: it keeps playing.
    if (!VP->isPlaying()) VP->Pause();
}

void VideoPlayingControl::StartVideo(std::function<void()> action) {
    played_ = true;
    FollowScene();
    completeAction = std::move(action);
    if (auto* ads = Plug<AdService>::Get()) ads->LoadHomeScreenBanner(false);
    if (btnSkip) {
        SetSkipButton(true, false);
        StartCoroutine(SkipCountdown());
    }
    if (!IntroWatched()) StartCoroutine(PlaySequence());
}

void VideoPlayingControl::PlayChatCutSceneVideo(std::function<void()> start, std::function<void()> close,
                                                std::function<void(float)> updateProgress) {
    onVideoStart = std::move(start);
    onVideoStop = std::move(close);
    onVideoProgress = std::move(updateProgress);
    FollowScene();
    if (btnSkip) SetSkipButton(false, false);
    Invoke("EnableSkipButton", kChatSkipDelay);
    StartCoroutine(PlaySequence());
}

wm::Coroutine VideoPlayingControl::SkipCountdown() {
    for (int n = kIntroSkipCountdown; n > 0; --n) {
        if (textSkip) textSkip->text = "SKIP " + std::to_string(n);
        co_await wm::WaitForSeconds{1};
    }
    EnableSkipButton();
}

void VideoPlayingControl::EnableSkipButton() {
    if (!btnSkip) return;
    if (textSkip) textSkip->text = "SKIP";
    if (auto* button = btnSkip->GetComponent<wm::Button>()) button->SetInteractable(true);
}

void VideoPlayingControl::SetSkipButton(bool shown, bool usable) {
    if (auto* button = btnSkip->GetComponent<wm::Button>()) button->SetInteractable(usable);
    btnSkip->SetActive(shown);
}

wm::Coroutine VideoPlayingControl::PlaySequence() {
    // A player that never prepares (no clip, a broken descriptor) must not hold a new
    // player on the intro for ever: after a while the cut-scene ends as if skipped; without
    // any video player there is nothing to wait for.
    const float giveUpAt = wm::Time::unscaledTime() + kPrepareGiveUpSeconds;
    while (!VP || !VP->isPrepared()) {
        if (VP && VP->clip) VP->Prepare();  // a player stopped since its preload prepares again
        if (!VP || wm::Time::unscaledTime() >= giveUpAt) {
            wm::Log::Warning("cut-scene on '" + gameObject()->path() + "' never prepared; ending it as if skipped");
            SkipVideo();
            co_return;
        }
        co_await wm::NextFrame{};
    }
    if (camera) camera->SetActive(true);
    if (onVideoStart) onVideoStart();
    VP->Play();
    VariableConstants::LogAnalyticsGameEvent("PlayVideo");
    co_await wm::WaitForSeconds{kSettleSeconds};
    while (!PlayStep()) co_await wm::NextFrame{};
}

bool VideoPlayingControl::PlayStep() {
    if (Video_Progress > kEndProgress) {
        if (!isSkipping) SkipVideo();
        return true;
    }
    // The last frame of a short clip is well below the end mark: a played-out player is at 1.
    const long frames = VP ? VP->frameCount() : 0;
    if (frames <= 0 || VP->isEnded())
        Video_Progress = 1;
    else
        Video_Progress = static_cast<float>(VP->frame()) / static_cast<float>(frames);
    if (isSkiped) {
        isSkiped = false;
        Video_Progress = kSkippedProgress;
        if (StoreManager* store = StoreManager::Instance(); store && store->screan_fade2)
            store->screan_fade2->SetActive(true);
        if (!isLoadVideoFromResources) VariableConstants::LogAnalyticsGameEvent("GameStart_Video_Skipped");
        isSkipping = true;
        if (VP) VP->Pause();
        SkipVideo();
        return true;
    }
    if (onVideoProgress) onVideoProgress(Video_Progress);
    return false;
}

void VideoPlayingControl::SkipVideoBeforeCompletion() {
    isSkiped = true;
    Video_Progress = kSkipProgress;
}

void VideoPlayingControl::SkipVideo() {
    ended_ = true;
    const char* key = VariableConstants::CUTSCENE_WATCHED;
    wm::PlayerPrefs::SetInt(key, wm::PlayerPrefs::GetInt(key, 0) + 1);
    Invoke("StopVideo", kStopDelay);
    Invoke("DeleteVideo", kDeleteDelay);
    if (auto action = std::exchange(completeAction, nullptr)) action();
    OnVideoStoped();
}

void VideoPlayingControl::OnVideoStoped() {
    if (onVideoStop) onVideoStop();
    if (auto* ads = Plug<AdService>::Get()) ads->HideBanerAd();
}

void VideoPlayingControl::StopVideo() {
    if (VP) VP->Stop();
}

void VideoPlayingControl::DeleteVideo() {
    // At the end of this frame, so that a delayed call may remove the object it runs on.
    wm::Destroy(gameObject());
    wm::Resources::UnloadUnusedAssets();
}
