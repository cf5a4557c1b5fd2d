/*
 * PickUpItem branches on isBowIsEmpty: the first tap starts Pour and clears the flag, so a later
 * one reaches TakeBowl. Pouring runs on timers started together, the Filling coroutine that scales
 * the food and ends the pour, and two delayed calls by name for the sound and a later camera
 * reset. The bowl's collider is off from the start of Pour until Filling has finished. Food is
 * taken to be the first child, both of this bowl and of the one shown in the hand.
 */
#include "chapters/puppy/BowlOnTable.h"

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/PuppyScene.h"
#include "chapters/puppy/References.h"
#include "chapters/puppy/SoundsManager_Puppy.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "player/HandCameraSettings.h"

WM_REGISTER_COMPONENT(BowlOnTable)

namespace {
constexpr glm::vec3 kPourPoint{-9.8824f, 1.280177f, -26.5919f};
constexpr float kPourYaw = -91.72401f, kPourPitch = 7;
// Ten steps of 0.002 take the food from scale 0 to 0.02 on each axis. The 1.6 s wait plus ten
// pauses of 0.1 s end the filling about 2.6 s after the tap.
constexpr float kFillWait = 1.6f, kGrowStep = 0.1f, kGrowth = 0.002f;
constexpr int kGrowSteps = 10;

// Null for a bowl without children, so callers test the result.
wm::GameObject* Food(wm::GameObject* bowl) {
    return bowl->transform()->childCount() > 0 ? bowl->transform()->GetChild(0)->gameObject() : nullptr;
}
}  // namespace

void BowlOnTable::BindMethods(wm::MethodTable& t) {
    t.Add("PlaySuound", &BowlOnTable::PlaySuound);
    t.Add("DisableHandAnim", &BowlOnTable::DisableHandAnim);
}

void BowlOnTable::visit(wm::FieldVisitor& v) {
    v.field("isBowIsEmpty", isBowIsEmpty);
    v.field("itemCode", itemCode);
}

void BowlOnTable::PickUpItem() {
    if (!DogLevelManager::Refs() || !Dog()) return;
    isBowIsEmpty ? Pour() : TakeBowl();
}

void BowlOnTable::Pour() {
    auto* refs = DogLevelManager::Refs();
    puppy::SetCollider(gameObject(), false);
    // Cleared at once, not when the food is in, so the state already reads as filled while the
    // animation runs.
    isBowIsEmpty = false;
    puppy::PlacePlayer(kPourPoint, kPourYaw, kPourPitch);
    if (refs->handAnimator) refs->handAnimator->SetEnabled(true);
    playBowlPourAnimation(true);
    if (auto* food = Food(gameObject())) {
        food->SetActive(true);
        // Filling adds to the present scale, so the growth has to start from zero here.
        food->transform()->SetLocalScale(glm::vec3(0));
    }
    puppy::SetLookPadShown(false);
    Invoke("PlaySuound", 0.8f);
    // Comes after Filling has already reset the hand and camera at about 2.6 s, and sets the same
    // values again.
    Invoke("DisableHandAnim", 5);
    StartCoroutine(Filling());
}

wm::Coroutine BowlOnTable::Filling() {
    co_await wm::WaitForSeconds{kFillWait};
    for (int i = 0; i < kGrowSteps; ++i) {
        // The food is looked up on each step because the bowl's children may change during the
        // waits.
        if (auto* food = Food(gameObject())) food->transform()->SetLocalScale(food->transform()->localScale() + glm::vec3(kGrowth));
        co_await wm::WaitForSeconds{kGrowStep};
    }
    auto* refs = DogLevelManager::Refs();
    puppy::SetLookPadShown(true);
    if (refs) SetShown(refs->dogFoodParticleInHand, false);
    if (auto* sounds = SoundsManager_Puppy::Instance()) sounds->StopPlayerPositionSound();
    if (auto* dog = Dog()) dog->SetInstruction(4);
    playBowlPourAnimation(false);
    puppy::SetCollider(gameObject(), true);
}

void BowlOnTable::TakeBowl() {
    // Used without a test, since PickUpItem returns early when Refs() is null.
    auto* refs = DogLevelManager::Refs();
    puppy::Click();
    refs->EmptyRightHand();
    // The bowl in the hand is a separate object kept in slot 0, which is shown here together with
    // its own food.
    if (auto* bowl = References::Slot(refs->ItemInHandParent, 0)) {
        bowl->SetActive(true);
        if (auto* food = Food(bowl)) food->SetActive(true);
    }
    if (auto* stage = refs->Stage(0, 2)) stage->SetActive(false);
    if (auto* stage = refs->Stage(0, 1)) {
        stage->SetActive(true);
        puppy::SetCollider(stage, false);
    }
    if (auto* dog = Dog()) dog->SetMapPoint(refs->Stage(0, 4));
}

void BowlOnTable::playBowlPourAnimation(bool val) {
    auto* refs = DogLevelManager::Refs();
    if (refs && refs->handAnimator) refs->handAnimator->SetBool("apply", val);
    auto* camera = HandCameraSettings::Instance();
    if (!camera) return;
    if (val)
        camera->SetHandCameraTransform(HandCameraSettingType::DogFood);
    else
        camera->SetHandCameraDefaultTransform();
}

void BowlOnTable::DisableHandAnim() {
    playBowlPourAnimation(false);
    puppy::SetLookPadShown(true);
}

void BowlOnTable::PlaySuound() {
    if (auto* sounds = SoundsManager_Puppy::Instance()) sounds->PlayFoodPouringSound();
}
