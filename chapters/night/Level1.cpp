/*
 * Carries out the steps of the diaper change, mostly by swapping which copy of a prop is shown: in
 * the drawer, in the hand or on the baby. A throw takes three stages: OnBasketClick stores the
 * target and starts the animation, OnThrowObject arms the flags, and ThrowObject, polled from
 * Update, launches the copy. The wash hands control to the manager's progress, whose end calls
 * WashDone. The flag is_diaper_clean links the steps, choosing the clean or dirty look wherever a
 * diaper is drawn.
 */
#include "chapters/night/Level1.h"

#include <cmath>

#include "chapters/house/DestroyObject.h"
#include "chapters/house/EnvironmentManager.h"
#include "chapters/night/NC_Baby.h"
#include "chapters/night/NC_Commons.h"
#include "chapters/night/NC_Hands.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/night/SoundManager_Main.h"
#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

WM_REGISTER_COMPONENT(Level1)

namespace {
const glm::vec3 kWashPlace{-7.797273f, 1.299995f, -12.23228f};
const glm::vec3 kWashView{42.213f, -174.648f, 0};
const glm::vec3 kWashHands{-7.4f, 0, 0};

// An empty reference and an object without a renderer both give null, so callers have a single
// result to test.
wm::Renderer* RendererOf(const wm::Ref<wm::GameObject>& object) {
    return object ? object->GetComponentInChildren<wm::Renderer>() : nullptr;
}
}  // namespace

void Level1::BindMethods(wm::MethodTable& t) {
    using L = Level1;
    t.Add("OnDrawerClick", &L::OnDrawerClick);
    t.Add("OnDirtyDiaperPicked", &L::OnDirtyDiaperPicked);
    t.Add("OnBasketClick", &L::OnBasketClick);
    t.Add("OnThrowObject", &L::OnThrowObject);
    t.Add("OnBasketClickEnd", &L::OnBasketClickEnd);
    t.Add("OnWashHandStart", &L::OnWashHandStart);
    t.Add("OnNewDiaperPicked", &L::OnNewDiaperPicked);
    t.Add("OnApply_Diaper", &L::OnApply_Diaper);
    t.Add("OnDress_Picked", &L::OnDress_Picked);
    t.Add("OnDress_Applied", &L::OnDress_Applied);
    t.Add("OnWashHandEnd", &L::OnWashHandEnd);
    t.Add("OnWardrobeClic", &L::OnWardrobeClic);
    t.Add("ThrowItem", &L::ThrowItem);
    t.Add("onthrowCompleteEvent", &L::onthrowCompleteEvent);
}

void Level1::visit(wm::FieldVisitor& v) {
    v.field("diaper_baby", diaper_baby);
    v.field("diaper_drawer", diaper_drawer);
    v.field("diaper_hand", diaper_hand);
    v.field("dress_baby", dress_baby);
    v.field("dress_hand", dress_hand);
    v.field("dress_wardrobe", dress_wardrobe);
    v.field("basket", basket);
    v.field("hand_wash", hand_wash);
    v.field("wash_obj", wash_obj);
    v.field("body_baby", body_baby);
    v.field("diapers", diapers);
    v.field("basketTarget", basketTarget);
    v.field("diapperPrefab", diapperPrefab);
    v.field("hose1", hose1);
    v.field("hose2", hose2);
    v.field("hose3", hose3);
}

glm::vec3 Level1::CalculateVelocity(const glm::vec3& target, const glm::vec3& origin, float time) {
    const float dx = target.x - origin.x, dz = target.z - origin.z, dy = target.y - origin.y;
    // The horizontal part is the ground distance over the time, split along the direction. For 3
    // along x and 4 along z in 1 second, the distance is 5, the speed 5 and the direction 0.6 and
    // 0.8, which gives 3 and 4. When the two points are almost above each other the direction is
    // set to zero, which avoids a division by zero.
    const float d = std::sqrt(dx * dx + dz * dz);
    const float s = d / time;
    const float ux = d > 0.00001f ? dx / d : 0, uz = d > 0.00001f ? dz / d : 0;
    const float vertical = 2 * dy / time + 0.5f * std::fabs(wm::Physics::gravity().y) * time;
    return {s * ux, vertical, s * uz};
}

// Parenting the diapers to the drawer makes them slide with it. Both the first show and the
// level's init call this, and repeating it is harmless because it sets the same parent and the
// same zero offset.
void Level1::DiapersIntoDrawer() {
    auto* env = EnvironmentManager::Instance();
    if (!diapers || !env || !env->drawer) return;
    diapers->transform()->SetParent(env->drawer->transform(), false);
    diapers->transform()->SetLocalPosition(glm::vec3{0});
}

void Level1::OnFirstShow() {
    DiapersIntoDrawer();
    if (auto* refs = Refs()) refs->is_start_baby_cry = true;
}

void Level1::OnEveryShow() {
    if (auto* refs = Refs()) refs->is_start_baby_cry = true;
}

void Level1::OnLevelInit() {
    DiapersIntoDrawer();
    // Blend 1 is the dirty shape and 0 the clean one, so the baby starts the level in a dirty
    // diaper. The drawer's collider is on from here until OnNewDiaperPicked turns it off.
    SetBlend(diaper_baby.get(), 1);
    if (auto* env = EnvironmentManager::Instance()) SetCollider(env->drawer_collider.get(), true);
}

void Level1::OnDrawerClick() {
    auto* env = EnvironmentManager::Instance();
    auto* anim = env && env->drawer ? env->drawer->GetComponent<wm::Animator>() : nullptr;
    if (anim) anim->SetBool("isOpen", !anim->GetBool("isOpen"));
}

void Level1::OnDirtyDiaperPicked() {
    is_baby_naked = true;
    SetShown(diaper_hand, true);
    // The two scales run in opposite directions: a dirty diaper has blend 1 while dirty hands have
    // texture value 0, and a clean one has 0 and 1.
    SetBlend(diaper_hand.get(), is_diaper_clean ? 0 : 1);
    if (auto* manager = Manager()) manager->SetHandsTexture(is_diaper_clean ? 1 : 0);
    // Only the renderer is switched off, not the object; OnNewDiaperPicked and OnApply_Diaper
    // switch the same renderer on again.
    if (auto* worn = RendererOf(diaper_baby)) worn->SetEnabled(false);
}

void Level1::OnBasketClick() {
    wm::Log::Info("clicked");
    // The basket is whatever object was used last, not the basket field. With none the target is
    // null, and ThrowObject then launches nothing.
    wm::GameObject* used = NC_LevelManager::current_interacted_object.get();
    StartThrowAnim(used ? used->transform() : nullptr);
}

void Level1::StartThrowAnim(wm::Transform* basketObject) {
    basketTarget = basketObject;
    if (auto* refs = Refs(); refs && refs->handsAnim) refs->handsAnim->SetTrigger("isThrow");
    wm::Log::Info("throw");
}

// Hides the diaper in the hand and arms the launch, which the next Update performs with a separate
// copy.
void Level1::OnThrowObject() {
    SetShown(diaper_hand, false);
    Cover(true);
    if (auto* refs = Refs()) refs->has_hand_item = false;
    is_throwing = true;
    isThrowable = true;
}

void Level1::ThrowObject() {
    // This is polled every frame, so isThrowable is what limits a throw to one launch: it is
    // cleared below, while is_throwing stays set until OnBasketClickEnd.
    if (!is_throwing || !basketTarget || !diapperPrefab || !isThrowable) return;
    auto* refs = Refs();
    // Without a hand transform the throw starts from the level object's own position.
    wm::Transform* hand = refs && refs->handTransform ? refs->handTransform->transform() : transform();
    const glm::vec3 velocity = CalculateVelocity(basketTarget->position(), hand->position(), kThrowTime);
    isThrowable = false;
    if (refs) refs->has_hand_item = false;
    wm::GameObject* thrown = wm::Instantiate(diapperPrefab.get());
    thrown->SetActive(true);
    // The copy is detached before it is placed, so it flies free of any moving parent.
    thrown->transform()->SetParent(nullptr);
    thrown->transform()->SetPosition(hand->position());
    thrown->transform()->SetRotation(glm::quat{1, 0, 0, 0});
    SetBlend(thrown, is_diaper_clean ? 0 : 1);
    thrown->SetName("DiapperWithRb");
    auto* body = thrown->GetComponent<wm::Rigidbody>();
    // The velocity needs a body, so one is added when the prefab brings none.
    if (!body) body = thrown->AddComponent<wm::Rigidbody>();
    body->SetVelocity(velocity);
    isThrownToBasket = true;
    Cover(false);
    if (auto* manager = Manager()) {
        // Having handled the diaper, the hands are shown dirty, which is also where the wash
        // progress begins.
        manager->SetHandsTexture(0);
        manager->InstructionEnd();
    }
    thrown->AddComponent<DestroyObject>();
}

void Level1::OnWashHandStart() {
    Cover(true);
    NC_Commons::MoveFor(kWashPlace, kWashView, kWashHands);
    SetShown(wash_obj, true);
    if (auto* hands = NC_Hands::Instance()) hands->PlayWashAnimation(true);
    // The progress callbacks run after this method has returned, so they hold a Ref to the level
    // and test it before use.
    const wm::Ref<Level1> self(this);
    if (auto* manager = Manager())
        manager->StartProgress(
            0, kWashRate, [] {},
            [self](float progress) {
                // The progress serves directly as the texture value: at 0.5 the hands are half way
                // between dirty and clean.
                if (auto* m = NC_LevelManager::Instance(); m && self) m->SetHandsTexture(progress);
            },
            [self] {
                if (self) self->WashDone();
            });
    // The tap's water runs until the wash ends: what starts here is what the end stops.
    started_hose_ = hose2.get();
    NC_Commons::SetParticles(started_hose_, true);
    if (auto* sounds = Sounds()) sounds->PlayWaterWashSound(0);
}

// Undoes what OnWashHandStart set up: the cover, the hand animation, the player's place, the sound
// and the water. The texture is set to exactly 1, whatever value the last progress report had, and
// the step is ended only after everything is back.
void Level1::WashDone() {
    auto* manager = Manager();
    if (manager) manager->SetHandsTexture(1);
    Cover(false);
    SetShown(hand_wash, false);
    if (auto* hands = NC_Hands::Instance()) hands->PlayWashAnimation(false);
    NC_Commons::MoveBack();
    if (auto* sounds = Sounds()) sounds->StopWaterWashSound(0);
    NC_Commons::SetParticles(started_hose_, false);
    started_hose_ = nullptr;
    if (manager) manager->PlayInstructionEnd();
}

void Level1::OnNewDiaperPicked() {
    if (auto* env = EnvironmentManager::Instance()) SetCollider(env->drawer_collider.get(), false);
    SetShown(diaper_hand, true);
    SetBlend(diaper_hand.get(), 0);
    SetShown(diaper_baby, true);
    // The worn diaper is made ready but with a tint alpha of 0, and OnApply_Diaper later raises it
    // to 1. The colour is read from the material first so that its red, green and blue are kept.
    if (auto* worn = RendererOf(diaper_baby)) {
        worn->SetEnabled(true);
        if (auto material = worn->material()) {
            color2 = material->GetColor("_Tint");
            color2.a = 0;
            material->SetColor("_Tint", color2);
        }
    }
    ShowChild(diaper_drawer.get(), 0, false);
    if (auto* refs = Refs(); refs && refs->drawerAnim) refs->drawerAnim->SetBool("isOpen", false);
    // From here on the shared flag makes OnApply_Diaper choose the clean blend.
    is_diaper_clean = true;
}

void Level1::OnApply_Diaper() {
    SetShown(diaper_hand, false);
    if (auto* worn = RendererOf(diaper_baby)) {
        worn->SetEnabled(true);
        if (auto material = worn->material()) {
            wm::Color tint = material->GetColor("_Tint");
            tint.a = 1;
            material->SetColor("_Tint", tint);
        }
    }
    SetBlend(diaper_baby.get(), is_diaper_clean ? 0 : 1);
    if (auto* refs = Refs()) refs->has_hand_item = false;
    BabyCry(false);
}

void Level1::OnDress_Picked() {
    SetShown(dress_hand, true);
    CloseWardrobe();
}

void Level1::OnDress_Applied() {
    SetShown(dress_hand, false);
    SetShown(dress_baby, true);
    SetShown(body_baby, false);
    if (auto* manager = Manager()) manager->ShowBabyClothes(true);
}

// Sets the end result directly without playing the steps: nothing held, the dress on the baby and
// the hands clean.
void Level1::OnLevelSkip() {
    SetShown(diaper_hand, false);
    SetShown(diaper_baby, false);
    SetShown(dress_hand, false);
    SetShown(dress_baby, true);
    if (auto* manager = Manager()) manager->SetHandsTexture(1);
}
