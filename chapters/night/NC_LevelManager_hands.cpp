// The night level manager's support for the hands and the baby: the hands' look, their
// inverse-kinematics poses, sitting down, the plate wash, the chore bar, the baby's clothes and
// the store's looks.

#include <filesystem>

#include "chapters/common/StoreLooks.h"
#include "chapters/night/NC_Commons.h"
#include "chapters/night/NC_Hands.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/night/NC_UIManager.h"
#include "core/MyUtils.h"
#include "core/ProgressUtils.h"
#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "frontend/StorePanel.h"
#include "player/BabyStoreAttributes.h"
#include "player/HandCameraSettings.h"
#include "player/IKControl.h"
#include "player/rig/FPSRigidBodyWalker.h"
#include "player/rig/SmoothMouseLook.h"

namespace {
// Heights for the walker's standing capsule, used as the two ends of the sit and stand movement in
// SetFPSPlayerSitAnim.
constexpr float kStanding = 2.4f, kSeated = 1.55f;
// Passed to the chore bar as its duration, so a larger value makes the wash take longer.
constexpr float kWashRate = 0.5f;
constexpr float kWashNear = 0.16f;
// The same tilt as the first angle of kWashView but with the opposite sign, since this one is
// written to the mouse look's rotationY.
constexpr float kPlateLookDown = -32.90574f;
const glm::vec3 kWashPlace{-10.46089f, 1.299995f, -30.305f};
const glm::vec3 kWashView{32.906f, -84.57f, 0};

wm::Renderer* HandsRenderer() {
    auto* refs = NC_ReferenceManager::Instance();
    return refs && refs->hands_body ? refs->hands_body->GetComponentInChildren<wm::Renderer>() : nullptr;
}

// The meaning is turned round: true hides the canvas for the length of a chore and false brings it
// back.
void Cover(bool up) {
    if (auto* ui = NC_UIManager::Instance()) up ? ui->HideCFCanvas() : ui->ShowCFCanvas();
}

// An IK pose on: the component active and enabled, its animated target shown and moving.
void StartIK(IKControl* ik, const wm::Ref<wm::GameObject>& target) {
    if (ik) {
        ik->SetEnabled(true);
        ik->ikActive = true;
    }
    SetShown(target, true);
    if (auto* anim = target ? target->GetComponent<wm::Animator>() : nullptr) anim->SetEnabled(true);
}

void StopIK(IKControl* ik, const wm::Ref<wm::GameObject>& target, bool bookReading) {
    // Stops only a pose that is fully on, both enabled and active, so a second call does nothing.
    // The target object stays shown and only its animator stops.
    if (!ik || !ik->ikActive || !ik->enabled()) return;
    auto* anim = target ? target->GetComponent<wm::Animator>() : nullptr;
    // The book flag is cleared while the animator is still enabled. Only the hands ask for this;
    // the baby's animator is never queried for the parameter.
    if (anim && bookReading && anim->GetBool("is_book_reading")) anim->SetBool("is_book_reading", false);
    ik->SetEnabled(false);
    ik->ikActive = false;
    if (anim) anim->SetEnabled(false);
}

IKControl* HandsIK() {
    auto* refs = NC_ReferenceManager::Instance();
    return refs && refs->handsAnim ? refs->handsAnim->GetComponent<IKControl>() : nullptr;
}

IKControl* BabyIK() {
    auto* refs = NC_ReferenceManager::Instance();
    return refs && refs->baby ? refs->baby->GetComponent<IKControl>() : nullptr;
}

// Only the upper bound is checked, so the index must not be negative. An object with fewer
// children is left alone.
void ShowChild(const wm::Ref<wm::GameObject>& object, int index, bool shown) {
    if (object && index < object->transform()->childCount())
        object->transform()->GetChild(index)->gameObject()->SetActive(shown);
}

void HandCamera(int preset, bool on) {
    auto* camera = HandCameraSettings::Instance();
    if (!camera) return;
    if (on)
        camera->SetHandCameraTransform(preset);
    else
        camera->SetHandCameraDefaultTransform();
}
}  // namespace

void NC_LevelManager::SetHandsTexture(float value) {
    auto* renderer = HandsRenderer();
    if (auto material = renderer ? renderer->material() : nullptr) material->SetFloat("_Blend", value);
}

void NC_LevelManager::SetHandsDTexture(bool val) {
    auto* refs = NC_ReferenceManager::Instance();
    auto* renderer = HandsRenderer();
    if (!refs || !renderer) return;
    // True takes the first texture name and false the second. An empty name leaves the material
    // with the texture it has.
    const std::string& name = val ? refs->hand_d_texture1 : refs->hand_d_texture2;
    if (auto material = renderer->material(); material && !name.empty())
        material->SetTexture("_TexMat1", wm::Texture::Named(name));
}

void NC_LevelManager::EnableIKAnim() {
    if (auto* refs = NC_ReferenceManager::Instance()) StartIK(HandsIK(), refs->ik_object);
}

void NC_LevelManager::DisableIKAnim() {
    if (auto* refs = NC_ReferenceManager::Instance()) StopIK(HandsIK(), refs->ik_object, true);
}

void NC_LevelManager::EnableBabyIKAnim() {
    if (auto* refs = NC_ReferenceManager::Instance()) StartIK(BabyIK(), refs->ik_object_baby);
}

void NC_LevelManager::DisableBabyIKAnim() {
    if (auto* refs = NC_ReferenceManager::Instance()) StopIK(BabyIK(), refs->ik_object_baby, false);
}

void NC_LevelManager::SetFPSPlayerSitAnim(bool val, float interval) {
    auto* refs = NC_ReferenceManager::Instance();
    auto* walker = refs && refs->fpsPlayer ? refs->fpsPlayer->GetComponent<FPSRigidBodyWalker>() : nullptr;
    if (!walker) return;
    const wm::Ref<FPSRigidBodyWalker> held(walker);
    // Sitting runs from 2.4 to 1.55 and standing up from 1.55 to 2.4 over the interval. The start
    // is fixed and not read from the walker, so a call in the middle of a movement jumps to that
    // end first. The walker is tested at each step in case it goes away meanwhile.
    MyUtils::Lerp(val ? kStanding : kSeated, val ? kSeated : kStanding, interval, *this, [held](float height) {
        if (held) held->standingCapsuleHeight = height;
    });
}

void NC_LevelManager::PlayPickupAnimation(bool bVal) {
    if (auto* hands = NC_Hands::Instance()) hands->PlayPickupAnimation(bVal);
    HandCamera(static_cast<int>(HandCameraSettingType::BabyPickup), bVal);
}

void NC_LevelManager::PlayPlateSoapAnimation(bool v) {
    if (auto* hands = NC_Hands::Instance()) hands->PlayPlateSoapAnimation(v);
    HandCamera(static_cast<int>(HandCameraSettingType::PlateSoap), true);
}

void NC_LevelManager::StartProgress(int val, float duration, std::function<void()> OnStart,
                                    std::function<void(float)> OnProgressUpdate, std::function<void()> OnComplete) {
    // With no bar in the scene none of the callbacks run, so a caller can't count on its
    // completion being reached.
    if (auto* bar = ProgressUtils::Instance())
        bar->StartProgress(val, duration, std::move(OnStart), std::move(OnProgressUpdate), std::move(OnComplete));
}

void NC_LevelManager::OnWashingItem(int id, std::function<void(float)> OnProgressUpdate,
                                    std::function<void()> OnComplete) {
    auto* refs = NC_ReferenceManager::Instance();
    if (!refs) return;
    refs->washing_id = id;
    if (refs->weaponCamera)
        if (auto* camera = refs->weaponCamera->GetComponent<wm::Camera>()) camera->nearClipPlane = kWashNear;
    auto* sounds = SoundManager_Main::Instance();
    // An item already washed or not washable only gets the error sound, and neither callback is
    // called. isWashed is set when the bar completes, so another wash is refused until something
    // clears it.
    if (refs->isWashed || !refs->isWashable) {
        if (sounds) sounds->PlayErrorSound();
        return;
    }
    auto* hands = NC_Hands::Instance();
    // Id 1 tilts the view down and uses the pickup pose with its hand camera, while id 0 plays the
    // wash animation. Any other id has no hand animation, but the move and the bar still run.
    if (id == 1) {
        if (auto* look = refs->fpsCamera ? refs->fpsCamera->GetComponentInParent<SmoothMouseLook>() : nullptr)
            look->rotationY = kPlateLookDown;
        PlayPickupAnimation(true);
    } else if (id == 0 && hands) {
        hands->PlayWashAnimation(true);
    }
    // Moves to the washing place before the bar starts. MoveBack in the completion callback is its
    // counterpart.
    NC_Commons::MoveFor(kWashPlace, kWashView, glm::vec3{0});
    const wm::Ref<NC_LevelManager> self(this);
    StartProgress(
        0, kWashRate,
        [] {
            Cover(true);
            auto* r = NC_ReferenceManager::Instance();
            if (r) NC_Commons::SetParticles(r->hose1.get(), true);
            if (auto* s = SoundManager_Main::Instance()) s->PlayWaterWashSound(1);
        },
        std::move(OnProgressUpdate),
        [self, OnComplete = std::move(OnComplete)] {
            // Undoes the start in one go. Both hand animations are ended whichever id was washed,
            // so the id need not be kept. The caller's callback comes last and so finds isWashed
            // set, the water off and MoveBack already called.
            auto* r = NC_ReferenceManager::Instance();
            if (r) r->isWashed = true;
            Cover(false);
            if (r) NC_Commons::SetParticles(r->hose1.get(), false);
            if (auto* s = SoundManager_Main::Instance()) s->StopWaterWashSound(1);
            if (auto* h = NC_Hands::Instance()) h->PlayWashAnimation(false);
            if (self) self->PlayPickupAnimation(false);
            NC_Commons::MoveBack();
            if (OnComplete) OnComplete();
        });
}

void NC_LevelManager::ShowBabyClothes(bool val) {
    auto* refs = NC_ReferenceManager::Instance();
    if (!refs) return;
    ShowChild(refs->baby, 2, !val);
    ShowChild(refs->baby, 3, !val);
    ShowChild(refs->baby, 6, val);
    ShowChild(refs->baby2, 3, !val);
    // Dressing leaves children 2 and 6 of the second baby as they are. Only undressing sets them,
    // showing 2 and hiding 6.
    if (val) return;
    ShowChild(refs->baby2, 2, true);
    ShowChild(refs->baby2, 6, false);
}

// ---- the store's looks --------------------------------------------------------------------------------

namespace {
// Gives null for a negative index, one past the end or an empty table, so a selection without an
// entry can be skipped by a plain test.
template <class T>
const T* Pick(const std::vector<T>& table, int index) {
    return index >= 0 && index < static_cast<int>(table.size()) ? &table[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

void NC_LevelManager::SetStoreTextures() {
    auto* refs = NC_ReferenceManager::Instance();
    const StorePanel* store = StorePanel::Instance();
    if (!refs || !store) return;
    StoreLooks::DressRooms(*store, refs->store_models);
    // Entries from 4 on are applied here by position: 4 is the eyes, 5 the skin and 6 the hair,
    // and later ones change nothing. The order of store_models therefore matters. With four
    // entries or fewer the loop does not run.
    for (size_t i = 4; i < refs->store_models.size(); ++i) {
        const CategoryOjbects& entry = refs->store_models[i];
        const int chosen = store->GetCategorySelection(entry.cat_id, entry.id);
        for (const auto& model : entry.objects) {
            if (!model) continue;
            auto* baby = model->GetComponent<BabyStoreAttributes>();
            if (i == 4 && baby && Pick(refs->baby_eyes, chosen)) {
                // The eye entry names a texture that has to be loaded first. If none is found the
                // baby keeps the eyes it has.
                if (auto eyes = StoreLooks::ShippedTexture(*Pick(refs->baby_eyes, chosen))) baby->ChangeBabyEyeAttributes(eyes);
            } else if (i == 5 && baby && Pick(refs->baby_skin_color, chosen)) {
                baby->ChangeBabySkinAttributes(*Pick(refs->baby_skin_color, chosen));
            } else if (i == 6 && baby && Pick(refs->baby_hair_color, chosen)) {
                baby->ChangeBabyHairAttributes(*Pick(refs->baby_hair_color, chosen));
            }
        }
    }
    SetMotherStoreTextures();
}

void NC_LevelManager::SetMotherStoreTextures() {
    auto* refs = NC_ReferenceManager::Instance();
    if (const StorePanel* store = StorePanel::Instance(); refs && store) StoreLooks::DressMother(*store, refs->mother_store_models);
}
