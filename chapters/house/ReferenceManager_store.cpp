// Store hooks: the store's looks on the house, the store and mini-game tutorials, the
// tutorial colliders, the homework notebook and the baby's store-time poses.

#include "chapters/house/EnvironmentManager.h"
#include "chapters/house/HouseStoreLooks.h"
#include "chapters/house/ReferenceManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "frontend/StorePanel.h"
#include "frontend/StoreTutorialManager.h"

void ReferenceManager::BindStoreMethods(wm::MethodTable& t) {
    t.Add("SetStoreTextures", &ReferenceManager::SetStoreTextures);
    t.Add("PlayCribSound", &ReferenceManager::PlayCribSound);
    t.Add("SetBabyAngryAnim", &ReferenceManager::SetBabyAngryAnim);
    t.Add("SetBabyClappingAnim", &ReferenceManager::SetBabyClappingAnim);
}

namespace {

using VC = VariableConstants;

constexpr int kCribs = 3;
constexpr int kTutorialCrib = 1;  // the crib the store tutorial leads to
constexpr int kTutorialCoins = 300;
constexpr int kMiniGameTutorialPosition = 4;
const glm::vec3 kBabyPoseInCrib{-81.54f, 90, 0};

// The crib the store tutorial sells is still to buy.
bool TutorialCribForSale(const StorePanel& store) {
    const auto& data = store.all_store_data;
    if (data.empty() || data[0].categories.size() <= static_cast<size_t>(kCribs)) return false;
    const auto& cribs = data[0].categories[kCribs].store_cat_items;
    return cribs.size() > static_cast<size_t>(kTutorialCrib) && !cribs[kTutorialCrib].is_open;
}

// The tutorial's done action: its last step's index, which must be the list's last.
bool FinishedWhole(int lastStep) {
    const StoreTutorialManager* tutorial = StoreTutorialManager::Instance();
    return tutorial && lastStep + 1 == tutorial->GetTasksCount();
}

}  // namespace

void ReferenceManager::SetStoreTextures() {
    if (auto* looks = GetComponent<HouseStoreLooks>()) looks->SetStoreTextures();
}

void ReferenceManager::OnCloseStore() {
    // The reward panel opened from the coin store's counters closes over the store: the level
    // waits for the store itself to close.
    const StoreManager* game = StoreManager::Instance();
    if (game && game->store_panel && game->store_panel->activeInHierarchy()) return;
    // The store saved its list before closing, and that save redrew the house.
    ChapterFlow::OnCloseStore();
}

bool ReferenceManager::PlayStoreTutorial(std::function<void()> onComplete) {
    const StorePanel* store = StorePanel::Instance();
    StoreTutorialManager* tutorial = StoreTutorialManager::Instance();
    if (!store || !tutorial || VC::total_user_coins < kTutorialCoins || !StoreTutorialManager::canShowTutorial() ||
        VC::CURRENT_STORY_LEVEL != 0 || VC::CURRENT_LEVEL_ID_OF_LP < 1 || !TutorialCribForSale(*store))
        return false;
    StoreTutorialManager::isStoreTutorial = true;
    const wm::Ref<ReferenceManager> self(this);
    tutorial->InitTask(static_cast<int>(TutorialType::STORE_TUTORIAL), 0, storeBtn.get(),
                       [self, onComplete = std::move(onComplete)](int lastStep) {
                           if (!self || !FinishedWhole(lastStep)) return;
                           self->PlayStoreTutorialCutScene([onComplete] {
                               if (auto* game = StoreManager::Instance()) game->OnStoreExit();
                               VC::STORE_TUTORIAL_PLAYING = false;
                               if (onComplete) onComplete();
                           });
                       });
    return true;
}

void ReferenceManager::PlayStoreTutorialCutScene(std::function<void()> onComplete) {
    VC::STORE_TUTORIAL_PLAYING = true;
    Invoke("PlayCribSound", 0.5f);
    VC::canPlaceCustomItem = true;
    if (StorePanel* store = StorePanel::Instance())
        store->OnRewardGiven(VC::CRIB_REWARD_ID, std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void ReferenceManager::PlayMiniGamePlayTutorial(std::function<void()> onComplete) {
    StoreTutorialManager* tutorial = StoreTutorialManager::Instance();
    if (!tutorial || !StoreTutorialManager::canShowMiniGameTutorial() || VC::CURRENT_STORY_LEVEL != 0 ||
        VC::CURRENT_LEVEL_ID_OF_LP != kMiniGameTutorialPosition)
        return;
    StoreTutorialManager::isStoreTutorial = true;
    tutorial->InitTask(static_cast<int>(TutorialType::MINIGAME_TUTORIAL), 0, challangesbtn.get(),
                       [onComplete = std::move(onComplete)](int lastStep) {
                           if (!FinishedWhole(lastStep)) return;
                           VC::STORE_TUTORIAL_PLAYING = false;
                           if (onComplete) onComplete();
                       });
}

void ReferenceManager::SetCollidersForTutorials(bool val) {
    const EnvironmentManager* env = EnvironmentManager::Instance();
    if (!env) return;
    for (const auto* door :
         {&env->fridgeDoorLower, &env->fridgeDoorUpper, &env->drawer_collider, &env->wardrobe_dr})
        VC::EnableCollider(door->get(), val);
}

namespace {
// The crib baby's pose flag `name`; on, the baby lies back in the crib.
void CribPose(wm::GameObject* baby, const char* name, bool val) {
    wm::Animator* animator = baby ? baby->GetComponentInChildren<wm::Animator>() : nullptr;
    if (!animator) return;
    animator->SetBool(name, val);
    if (val) baby->transform()->SetLocalEulerAngles(kBabyPoseInCrib);
}
}  // namespace

void ReferenceManager::SetBabyAngryAnim(bool val) {
    SetBabyCryAnim(false);
    CribPose(baby.get(), "isAngry", val);
}

void ReferenceManager::SetBabyClappingAnim(bool val) {
    SetBabyCryAnim(false);
    CribPose(baby.get(), "isClapping", val);
}
