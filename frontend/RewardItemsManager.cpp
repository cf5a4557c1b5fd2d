/*
 * Fills the house with its placed rewards at start, then plays a fly-over whenever the store gives
 * one. A reward passes through OnRewardGiven, FlyOver, the drop and AnimateCamera to Finish; a
 * refused or undelivered one goes to Finish early. The chosen id, the caller's callback and the
 * record of hidden screens are shared by these steps and hold one placement at a time. Reward ids
 * are also the indexes of the spot list.
 */
#include "frontend/RewardItemsManager.h"

#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Log.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "frontend/CribTextureHandler.h"
#include "frontend/StorePanel.h"

WM_REGISTER_COMPONENT(RewardItemsManager)

namespace {
// Seconds between two looks for the decoration.
constexpr float kArrivalCheck = 0.3f;
}  // namespace

void RewardItemsManager::BindMethods(wm::MethodTable& t) {
    t.Add("HideCamera", &RewardItemsManager::HideCamera);
    t.Add("DisableCanvases", &RewardItemsManager::DisableCanvases);
    t.Add("EnableCanvases", &RewardItemsManager::EnableCanvases);
    t.Add("PlaySound", &RewardItemsManager::PlaySound);
}

void RewardItemsManager::visit(wm::FieldVisitor& v) {
    v.field("rewardItemDatas", rewardItemDatas);
    v.field("placeItemCamera", placeItemCamera);
    v.field("canvases", canvases);
    v.field("selectedId", selectedId);
    v.field("clip", clip);
}

// Gives null for an id outside the list, so callers must test it. The pointer leads into the
// vector and holds only while the list is not resized.
RewardItemData* RewardItemsManager::Spot(int id) {
    return id >= 0 && id < static_cast<int>(rewardItemDatas.size()) ? &rewardItemDatas[id]
                                                                    : nullptr;
}

void RewardItemsManager::Place(const RewardItemData& spot) {
    // A prefab that fails to load adds no child; FlyOver then notices the missing decoration.
    if (auto prefab = wm::Resources::Load<wm::Prefab>(spot.resoursePath))
        wm::Instantiate(prefab, spot.parent.get());
}

void RewardItemsManager::Start() {
    StorePanel* store = StorePanel::Instance();
    if (!store) return;
    const int crib = VariableConstants::CRIB_REWARD_ID;
    for (int i = 0; i < static_cast<int>(rewardItemDatas.size()); ++i) {
        const RewardItemData& spot = rewardItemDatas[i];
        if (!spot.parent) continue;
        const RewardItem* reward = store->Reward(i);
        // The crib is built whatever its record says, but its parent stays hidden. A reward that
        // is unlocked but not placed gets neither a prefab nor a visible parent.
        const bool shown = i == crib || (reward && reward->is_unlocked && reward->isPlaced);
        if (shown) Place(spot);
        spot.parent->gameObject()->SetActive(shown && i != crib);
    }
    if (RewardItemData* spot = Spot(crib); spot && spot->parent)
        spot->parent->gameObject()->SetActive(false);
}

void RewardItemsManager::OnEnable() {
    wm::Ref<RewardItemsManager> self(this);
    // The store keeps this handler in a static, so it tests its reference before using the
    // manager.
    StorePanel::onRewardGiven = [self](int id, Call done) {
        if (self) self->OnRewardGiven(id, std::move(done));
    };
}

void RewardItemsManager::OnDisable() {
    // The handler is removed so that rewards given while this component is disabled do not start a
    // fly-over.
    StorePanel::onRewardGiven = nullptr;
    StopAllCoroutines();
}

void RewardItemsManager::OnRewardGiven(int id, Call callback) {
    // Stored before any check, because the refusals below also report back through Finish.
    onRewardGivenCallback = std::move(callback);
    StorePanel* store = StorePanel::Instance();
    RewardItemData* spot = Spot(id);
    if (!store || !spot || !spot->canShowPlacement) {
        wm::Log::Error("StoreTut4");
        return Finish();
    }
    // Finish reads this id to find the spot it must hide after a custom placement.
    selectedId = id;
    const RewardItem* reward = store->Reward(id);
    const bool owned = reward && reward->is_unlocked;
    // A reward not yet owned goes on only as a custom placement; otherwise the caller is answered
    // at once.
    if ((!owned && !VariableConstants::canPlaceCustomItem) || !spot->parent) return Finish();
    wm::Transform* parent = spot->parent.get();
    // Two children under the crib's parent mean no crib is there yet, so one is added as the
    // third. With a crib already present, the last child is set up again instead of adding a
    // second.
    if (id != VariableConstants::CRIB_REWARD_ID || parent->childCount() == 2)
        Place(*spot);
    else if (parent->childCount() > 0)
        if (auto* crib = parent->GetChild(parent->childCount() - 1)
                             ->gameObject()
                             ->GetComponent<CribTextureHandler>())
            crib->SetupCrib();
    StartCoroutine(FlyOver(spot->parent));
}

// Waits for the decoration under its spot, at most kArrivalTimeout; then shows it dropping
// in while the camera flies over it with the screens hidden.
wm::Coroutine RewardItemsManager::FlyOver(wm::Ref<wm::Transform> spot) {
    placementItem = spot ? spot->gameObject()->GetComponent<RewardItemPlacement>() : nullptr;
    float waited = 0;
    // Index 2 is the decoration, hence three children. The spot is tested again after each wait
    // because it can vanish meanwhile, and the wait can pass the limit by up to one 0.3 s step.
    while (spot && spot->childCount() < 3 && waited < kArrivalTimeout) {
        co_await wm::WaitForSeconds{kArrivalCheck};
        waited += kArrivalCheck;
    }
    if (!spot || spot->childCount() < 3 || !placementItem) {
        wm::Log::Warning("reward placement: the decoration did not arrive; the screens come back");
        co_return Finish();
    }
    spot->gameObject()->SetActive(true);
    // The camera takes its start pose before it is switched on, so its first picture is already
    // the right one.
    if (placeItemCamera && placementItem->camTransform) {
        placeItemCamera->transform()->SetPosition(placementItem->camTransform->position());
        placeItemCamera->transform()->SetRotation(placementItem->camTransform->rotation());
    }
    SetShown(placeItemCamera, true);
    DisableCanvases();
    PlaySound();
    wm::Ref<RewardItemsManager> self(this);
    wm::Ref<RewardItemPlacement> placement = placementItem;
    // Nothing suspends between the child check and this call, so the drop finds its third child
    // and its completion leads on to Finish.
    placementItem->AnimateObject([self, placement] {
        if (self) self->StartCoroutine(self->AnimateCamera(placement));
    });
}

wm::Coroutine RewardItemsManager::AnimateCamera(wm::Ref<RewardItemPlacement> placement) {
    // With no camera or target the move is skipped, but the wait and Finish still follow, so the
    // screens return.
    if (placeItemCamera && placement && placement->camTransformTarget) {
        wm::Transform* camera = placeItemCamera->transform();
        wm::Tweens::Move(camera, placement->camTransformTarget->position(), 1);
        wm::Tweens::RotateQuaternion(camera, placement->camTransformTarget->rotation(), 1);
    }
    // Leaves 0.3 s on the final view after the one-second moves. Counted from the start of the
    // drop, the screens return after about 1 + 1.3 = 2.3 s.
    co_await wm::WaitForSeconds{1.3f};
    Finish();
}

// The closing step, on every path: the screens back, the chosen spot hidden again for a
// custom placement, the camera away, and the caller told.
void RewardItemsManager::Finish() {
    EnableCanvases();
    if (VariableConstants::canPlaceCustomItem) {
        if (RewardItemData* spot = Spot(selectedId); spot && spot->parent)
            spot->parent->gameObject()->SetActive(false);
        // The permission covers one placement; clearing it makes the next reward need ownership
        // again.
        VariableConstants::canPlaceCustomItem = false;
    }
    HideCamera();
    // The callback is emptied before it runs, so it can start another placement without its new
    // callback being lost, and a second Finish does not call it twice.
    if (Call done = std::exchange(onRewardGivenCallback, nullptr)) done();
}

void RewardItemsManager::HideCamera() {
    SetShown(placeItemCamera, false);
}

void RewardItemsManager::DisableCanvases() {
    for (CanvasObject& c : canvases) {
        // Records which canvases were showing, so that EnableCanvases brings back just those.
        // Calling this twice in a row would record them all as hidden, so each call needs its
        // EnableCanvases before the next.
        c.isActive = c.canvas && c.canvas->activeSelf();
        if (c.isActive) c.canvas->SetActive(false);
    }
    StoreManager* game = StoreManager::Instance();
    wm::Transform* parent =
        game && game->store_canvas ? game->store_canvas->transform()->parent() : nullptr;
    // The game manager itself must stay: then the store canvas is its own root.
    wm::GameObject* root = parent && parent->gameObject() != game->gameObject()
                               ? parent->gameObject()
                               : (game ? game->store_canvas.get() : nullptr);
    // Kept only if still active. A root that is also in the canvas list was hidden by the loop
    // above and comes back through its own flag.
    storeRoot_ = root && root->activeSelf() ? root : nullptr;
    SetShown(storeRoot_, false);
}

void RewardItemsManager::EnableCanvases() {
    for (CanvasObject& c : canvases)
        if (c.isActive && c.canvas) c.canvas->SetActive(true);
    // Clearing the flags and the root makes a repeated call harmless: it cannot reopen a screen
    // closed since then.
    for (CanvasObject& c : canvases) c.isActive = false;
    SetShown(storeRoot_, true);
    storeRoot_ = nullptr;
}

void RewardItemsManager::PlaySound() {
    if (auto* game = StoreManager::Instance()) game->PlayOneShot(clip, 1);
}
