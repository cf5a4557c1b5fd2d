/*
 * Runs the TV as an on/off state kept in on_. Start builds the player and darkens the screen; a
 * use with the remote schedules PlayVideo, which lights the screen, starts the clip and tells the
 * house. StopVideo reverses the screen and the clip, after which PlayVideo works again.
 */
#include "chapters/house/TVPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/house/RemotePickup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/VideoPlayer.h"
#include "engine/resources/Resources.h"

WM_REGISTER_COMPONENT(TVPickup)

namespace {
constexpr int kTvGlow = 11;
constexpr float kPressSeconds = 1;  // the remote press before the screen comes on
}  // namespace

// Invoke asks for PlayVideo by this name, so the string here and in PickUpItem must match.
void TVPickup::BindMethods(wm::MethodTable& t) { t.Add("PlayVideo", &TVPickup::PlayVideo); }

void TVPickup::visit(wm::FieldVisitor& v) { v.field("videoClip", videoClip); }

wm::VideoPlayer* TVPickup::AddScreenPlayer(wm::GameObject& screen, const std::string& clip) {
    auto* player = screen.AddComponent<wm::VideoPlayer>();
    player->playOnAwake = false;
    // With an empty path the player is still made, just without a clip.
    if (!clip.empty()) player->clip = wm::Resources::Load<wm::VideoClip>(clip);
    player->renderMode = wm::VideoRenderMode::MaterialOverride;
    player->targetMaterialRenderer = screen.GetComponent<wm::Renderer>();
    player->targetMaterialProperty = "_MainTex";
    return player;
}

void TVPickup::Start() {
    videoPlayer = AddScreenPlayer(*gameObject(), videoClip);
    ShowScreen(false);
}

void TVPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || !house->HasBabyItem || !house->has_remote) return;
    // The music player sets the same flag: only the remote itself works the TV.
    if (!house->BabyItem || !house->BabyItem->GetComponent<RemotePickup>()) return;
    PickupSounds::PickupAt(transform()->position());
    house->HideCFCanvas();
    house->DisableGlow(kTvGlow);
    house->PlayHandShakeAnimation(true);
    Invoke("PlayVideo", kPressSeconds);
}

void TVPickup::PlayVideo() {
    // Two uses within the one-second delay schedule two calls; the second finds on_ set, so PlayTV
    // is not called twice.
    if (on_) return;
    on_ = true;
    ShowScreen(true);
    if (videoPlayer) videoPlayer->Play();
    if (ReferenceManager* house = ReferenceManager::Instance()) house->PlayTV();
}

void TVPickup::StopVideo() {
    if (!on_) return;
    on_ = false;
    ShowScreen(false);
    if (videoPlayer) videoPlayer->Stop();
}

void TVPickup::ShowScreen(bool shown) {
    // Only the renderer is switched, so the object stays active and can still be used.
    if (auto* screen = gameObject()->GetComponent<wm::Renderer>()) screen->SetEnabled(shown);
}
