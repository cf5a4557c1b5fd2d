// The night level manager's support for level scripts: cameras, the play screen and the
// celebration, the chat box, the use button's icon, turning toward a target and the throw.

#include "chapters/night/ChatManager.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/night/NC_UIManager.h"
#include "chapters/night/NC_LookAt.h"
#include "chapters/night/PickUpItem.h"
#include "chapters/night/PlayerPickAbleItems.h"
#include "chapters/night/ThrowItems.h"
#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "player/ChatingDialog3D.h"
#include "player/rig/SmoothMouseLook.h"
#include "services/HouseAdServerData.h"

namespace {
using VC = VariableConstants;
constexpr float kTurnSeconds = 1;

// The search starts at the camera and goes up through its parents; callers must expect null.
SmoothMouseLook* Look() {
    auto* refs = NC_ReferenceManager::Instance();
    return refs && refs->fpsCamera ? refs->fpsCamera->GetComponentInParent<SmoothMouseLook>() : nullptr;
}

void SetListener(wm::GameObject* object, bool enabled) {
    if (!object) return;
    if (auto* listener = object->GetComponent<wm::AudioListener>()) listener->SetEnabled(enabled);
}

wm::GameObject* FirstChild(const wm::Ref<wm::GameObject>& object) {
    return object && object->transform()->childCount() > 0 ? object->transform()->GetChild(0)->gameObject() : nullptr;
}

// The UI manager's names read the other way round from this one: HideCFCanvas shows the covering
// object and so takes the controls away, ShowCFCanvas hides it. Up therefore maps to Hide.
void Cover(bool up) {
    if (auto* ui = NC_UIManager::Instance()) up ? ui->HideCFCanvas() : ui->ShowCFCanvas();
}

void DismissCrossPromotion() {
    if (auto* promo = HouseAdServerData::Instance()) promo->DisableAd(false);
}
}  // namespace

// ---- the play screen and the celebration --------------------------------------------------------------

void NC_LevelManager::ShowGameFinishParticles() {
    auto* refs = NC_ReferenceManager::Instance();
    auto* ui = NC_UIManager::Instance();
    if (auto* look = Look()) {
        // A scripted turn leaves the look disabled, so it is enabled here. Its yaw is kept and its
        // pitch set to 0, which levels the view for the celebration.
        look->SetEnabled(true);
        look->SetAngles(look->rotationX, 0);
    }
    if (ui) {
        ui->ShowPlayCanvases(false);
        SetShown(ui->canvas_particles, true);
    }
    if (refs) {
        SetShown(refs->weaponCamera, false);
        SetShown(refs->particlesCamera, true);
    }
    if (auto* sounds = SoundManager_Main::Instance(); sounds && refs && refs->fpsPlayer)
        sounds->PlaySoundAtpostion(refs->fpsPlayer->transform()->position(), sounds->ClipAt(SoundManager_Main::FANFARE), 0.9f);
}

void NC_LevelManager::ShowGameFinishParticles(bool is_for_level_complete, bool is_main_camera_off) {
    auto* refs = NC_ReferenceManager::Instance();
    auto* ui = NC_UIManager::Instance();
    // With is_main_camera_off the whole player camera goes; otherwise the look is enabled and just
    // the weapon camera is hidden. HideGameFinishParticles needs the same flag value to bring back
    // the camera hidden here.
    if (refs && is_main_camera_off) {
        SetShown(refs->fpsCamera, false);
    } else {
        if (auto* look = Look()) look->SetEnabled(true);
        if (refs) SetShown(refs->weaponCamera, false);
    }
    if (ui) ui->ShowPlayCanvases(false);
    if (auto* hub = NC_DialogUtils::Instance()) SetShown(hub->MsgCanvas, false);
    // A completed level only has its play screen cleared; the particles belong to the other case.
    if (is_for_level_complete) return;
    if (ui) SetShown(ui->canvas_particles, true);
    if (refs) SetShown(refs->particlesCamera, true);
}

void NC_LevelManager::HideGameFinishParticles(bool val, bool is_main_camera_off) {
    auto* refs = NC_ReferenceManager::Instance();
    auto* ui = NC_UIManager::Instance();
    if (!val) DismissCrossPromotion();
    if (ui) SetShown(ui->canvas_fps, true);
    // The flag mirrors the one given to ShowGameFinishParticles: true brings back the player
    // camera, false the weapon camera. With true the chat camera is put away first, its listener
    // before the camera itself, so it does not stay active beside the player's.
    if (is_main_camera_off) {
        auto* manager = StoreManager::Instance();
        if (auto* chat = manager && manager->chat_dialog ? manager->chat_dialog->GetComponent<ChatingDialog3D>() : nullptr) {
            SetListener(chat->chatCame.get(), false);
            SetShown(chat->chatCame, false);
        }
        if (refs) {
            SetShown(FirstChild(refs->fpsCamera), true);
            SetShown(refs->fpsCamera, true);
        }
    } else if (refs) {
        SetShown(refs->weaponCamera, true);
    }
    if (ui) {
        ui->ShowPlayCanvases(true);
        SetShown(ui->canvas_particles, false);
    }
    if (refs) SetShown(refs->particlesCamera, false);
}

// ---- cameras ------------------------------------------------------------------------------------------

void NC_LevelManager::SwitchCamerWithFPSCamera(wm::GameObject* camera, bool is_turn_on) {
    // A null camera on the way back stands for the one kept in currentSecandaryCamera. Turning a
    // camera on does not fill that field here, so a caller that relies on null must have it set
    // beforehand.
    if (!camera && currentSecandaryCamera && !is_turn_on) camera = currentSecandaryCamera.get();
    auto* refs = NC_ReferenceManager::Instance();
    auto* ui = NC_UIManager::Instance();
    wm::GameObject* fpsListener = refs ? FirstChild(refs->fpsCamera) : nullptr;
    if (is_turn_on) {
        // The listener moves over before the cameras do, the player's going off first, so on this
        // path the two are not enabled together.
        SetListener(fpsListener, false);
        SetListener(camera, true);
        if (refs) SetShown(refs->fpsCamera, false);
        SetShown(camera, true);
        // On the first level the message box and the play canvases are left as they are. The way
        // back makes the same test, so the flag has to hold the same value in both calls for the
        // hidden things to return.
        if (!VC::IS_FIRST_LEVEL && ui) {
            if (refs) SetShown(refs->msg_box, false);
            ui->ShowPlayCanvases(false);
        }
        return Cover(true);
    }
    if (refs) SetShown(refs->fpsCamera, true);
    SetListener(fpsListener, true);
    if (!VC::IS_FIRST_LEVEL && ui) {
        if (refs) SetShown(refs->msg_box, true);
        ui->ShowPlayCanvases(true);
    }
    Cover(false);
    if (camera) {
        SetListener(camera, false);
        SetShown(camera, false);
    }
    currentSecandaryCamera = nullptr;
}

// ---- the chat box and the use button ------------------------------------------------------------------

void NC_LevelManager::ShowChatD(wm::GameObject* obj) {
    // The cover goes up before the dialog opens and stays up until OnChatDialogComplete lowers it,
    // so the two methods work as a pair.
    Cover(true);
    if (auto* hub = NC_DialogUtils::Instance()) hub->ShowDialog(DialogTypes::Dialog_Type::CHATING_D, true);
    if (auto* chat = ChatManager::Instance()) chat->Play(obj);
}

void NC_LevelManager::OnChatDialogComplete() {
    auto* sounds = SoundManager_Main::Instance();
    if (sounds && sounds->pickup_clip) sounds->PlaySoundAtPlayerPosition(sounds->pickup_clip, 0.75f, false);
    if (auto* look = Look()) look->SetEnabled(true);
    if (auto* hub = NC_DialogUtils::Instance()) SetShown(hub->chating_dialog, false);
    Cover(false);
}

// The use button's icon follows what the use-ray rests on.
void NC_LevelManager::onItemHit(wm::Collider* collider) {
    ChapterFlow::onItemHit(collider);
    auto* refs = NC_ReferenceManager::Instance();
    auto* ui = NC_UIManager::Instance();
    if (!collider || !refs || !ui || !ui->btnUse) return;
    wm::GameObject* hit = collider->gameObject();
    const std::string& name = hit->name();
    wm::Transform* parent = hit->transform()->parent();
    // Order decides the icon: a basket gives 4 even under Foods, another child of Foods gives 3,
    // WashEmpty gives 2 with an item in hand and 1 without, WashEmptyHand gives 1, and other names
    // keep 0.
    size_t icon = 0;
    if (name == "basket")
        icon = 4;
    else if (parent && parent->gameObject()->name() == "Foods")
        icon = 3;
    else if (name == "WashEmpty")
        icon = refs->has_hand_item ? 2 : 1;
    else if (name == "WashEmptyHand")
        icon = 1;
    // An index beyond the images list leaves the previous sprite in place, and the button is shown
    // all the same.
    if (auto* image = ui->btnUse->GetComponent<wm::Image>(); image && icon < refs->images.size())
        image->sprite = refs->images[icon];
    ui->btnUse->SetActive(true);
}

// ---- turning toward a target --------------------------------------------------------------------------

void NC_LevelManager::Rotate_to_Position(wm::GameObject* obj, wm::GameObject* rotObj) {
    if (!obj || !rotObj) return;
    auto* refs = NC_ReferenceManager::Instance();
    if (rotObj->name() == "FPS Player" && refs && refs->fpsCamera) {
        // A finished player turn leaves this flag true, and NC_LookAt::Update stops a look turn
        // when it sees it. Without the reset, the new turn would end on its first update.
        NC_ReferenceManager::is_stop_rotation = false;
        NC_LookAt::Turn(refs->fpsCamera.get(), obj, Look(), kTurnSeconds);
        return;
    }
    NC_LookAt::Turn(rotObj, obj, nullptr, kTurnSeconds);
}

// ---- the throw ------------------------------------------------------------------------------------------

void NC_LevelManager::PickUpItem() {
    // One item at a time: the hand is taken below and becomes free again in
    // ThrowObjeCompleteEvent.
    if (!isPlayerHandFree) return wm::Log::Info("player already pick Some other items");
    auto* reach = PlayerPickAbleItems::Instance();
    wm::GameObject* item = reach ? reach->currentPickAble.get() : nullptr;
    if (!item) return;
    // The leading :: is needed because inside this method PickUpItem names the method, not the
    // component class.
    auto* pickable = item->GetComponent<::PickUpItem>();
    // An item without the component is still taken and reported as 0, the same number as an itemId
    // left at its default.
    const int id = pickable ? pickable->itemId : 0;
    item->SetActive(false);
    Send("PickUpItem", id);
    isPlayerHandFree = false;
    if (auto* ui = NC_UIManager::Instance()) SetShown(ui->btnUse, false);
}

// The throw button: the flight starts at once, the hands having no throw clip to wait for.
void NC_LevelManager::ThrowItem() {
    auto* refs = NC_ReferenceManager::Instance();
    auto* throwing = refs && refs->fpsPlayer ? refs->fpsPlayer->GetComponent<ThrowItems>() : nullptr;
    if (throwing && !isPlayerHandFree) throwing->ThrowObject();
}

void NC_LevelManager::ThrowObjeCompleteEvent(int id) {
    Send("ThrowItmesCompleteEvent", id);
    isPlayerHandFree = true;
    if (auto* ui = NC_UIManager::Instance()) SetShown(ui->throwObjBtn, false);
}
