/*
 * Plays a clip on the TV's own screen after a delayed remote press. Use only starts the press and
 * the timer; PlayVideo shows the screen, starts the player and closes the step.
 */
#include "chapters/shopping/TVPlay1.h"

#include "chapters/house/TVPickup.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/VideoPlayer.h"

WM_REGISTER_COMPONENT(TVPlay1)

namespace {
constexpr float kPressSeconds = 1;  // the remote's press before the screen comes on
constexpr float kScreenReach = 2.2f;
}  // namespace

void TVPlay1::BindMethods(wm::MethodTable& t) {
    t.Add("PlayVideo", &TVPlay1::PlayVideo);
    t.Add("StopVideo", &TVPlay1::StopVideo);
}

void TVPlay1::visit(wm::FieldVisitor& v) {
    ShopingPickup::visit(v);
    v.field("videoClip", videoClip);
}

void TVPlay1::Start() {
    videoPlayer = TVPickup::AddScreenPlayer(*gameObject(), videoClip);
    gameObject()->AddComponent<wm::AudioSource>();
    // The screen stays dark until the programme starts.
    ShowScreen(false);
}

void TVPlay1::OnEnable() {
    ShowScreen(false);
    // Only enabling the object again clears this, so a programme that was stopped does not restart
    // on another press.
    started_ = false;
}

bool TVPlay1::Use(ReferenceManager_Shoping& c) {
    if (auto* animator = c.hands ? c.hands->GetComponent<wm::Animator>() : nullptr) animator->SetTrigger("isRemotePress");
    c.HideCFCanvas();
    Invoke("PlayVideo", kPressSeconds);
    c.SetUseReach(kScreenReach);
    return false;
}

void TVPlay1::PlayVideo() {
    // Presses at 0 and 0.5 seconds call this at 1 and 1.5; the second call finds started_ set and
    // leaves.
    if (started_ || (videoPlayer && videoPlayer->isPlaying())) return;
    started_ = true;
    ShowScreen(true);
    if (videoPlayer) videoPlayer->Play();
    if (auto* c = ReferenceManager_Shoping::Instance()) c->OnInstructionComplete();
}

void TVPlay1::StopVideo() {
    if (!videoPlayer || !videoPlayer->isPlaying()) return;
    ShowScreen(false);
    videoPlayer->Stop();
}

void TVPlay1::ShowScreen(bool shown) {
    if (auto* screen = gameObject()->GetComponent<wm::Renderer>()) screen->SetEnabled(shown);
}
