// The mystery box opening: the keys gather, the box opens, the items fly out and are claimed.

#include <string>

#include "core/SetShown.h"
#include "core/ServiceCalls.h"
#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "frontend/StorePanel.h"
#include "minigames/arcade/runner/BoxOpenController.h"
#include "minigames/arcade/runner/UIManager.h"

namespace RunnerGame {

using VC = VariableConstants;

namespace {
// Added to the 0.5 s in `PlayBoxMove` to time the claim button, so it must change together with
// the flight it measures.
constexpr float kItemFlight = 0.5f;  // 0.1 s wait and a 0.4 s flight

// The picture goes on the item's first child, not the item itself. An item that is unset,
// childless or without an Image on that child is left as it was.
void ShowItem(const wm::Ref<wm::GameObject>& item, const RewardItem& reward) {
    if (!item) return;
    const auto& children = item->transform()->children();
    auto* image = children.empty() ? nullptr : children.front()->gameObject()->GetComponent<wm::Image>();
    if (image) image->sprite = BoxOpenController::RewardSprite(reward.store_image);
}
}  // namespace

// A name that `IsPlainName` turns down gives an empty string instead of being joined to the store
// folder. An accepted "hat" gives the folder followed by "hatr".
std::string BoxOpenController::RewardSprite(const std::string& storeImage) {
    return StorePanel::IsPlainName(storeImage) ? StorePanel::STORE_SPRITE_FOLDER + storeImage + "r" : "";
}

// Must run before `PlayBoxMove`, which reads the `itemsCount` set here to decide whether the first
// item appears. Without a usable store the count keeps its earlier value.
void BoxOpenController::SetImages() {
    StorePanel* store = UsableStore();
    if (!store) return;
    const auto& chosen = store->selectedRewardItemsForBonusLevel;
    itemsCount = static_cast<int>(chosen.size());
    // Two rewards take the second and third places, leaving `item1` free to be hidden. `chosen`
    // holds indices into `rewardList`, not the rewards themselves.
    if (itemsCount == 2) {
        ShowItem(item2, store->rewardList[chosen[0]]);
        ShowItem(item3, store->rewardList[chosen[1]]);
    } else if (itemsCount == 3) {
        ShowItem(item1, store->rewardList[chosen[0]]);
        ShowItem(item2, store->rewardList[chosen[1]]);
        ShowItem(item3, store->rewardList[chosen[2]]);
    }
    // Without the runner's UI nothing is granted here; `OnButtonClaim` then does it through
    // `UpdateReward`. The pictures are set either way.
    if (!UIManager::Instance()) return;
    for (int i : chosen) store->rewardList[i].is_unlocked = true;
    store->rewardList[store->selectedRewardBoxItemForBL].is_unlocked = true;
    store->SaveRData();  // granted now that the row is complete, before the box opens
}

// The button is switched off first so that a second press can't start the keys moving again.
void BoxOpenController::OnBtnOpenBox() {
    if (btnOpen) btnOpen->SetInteractable(false);
    auto* ui = UIManager::Instance();
    if (ui) ui->PlayClickSound();
    CombineKeys(0.1f);
    // The level counts from zero, so a stored 4 is reported as "Chapter5:MysteryBoxOpened".
    ServiceCalls::DesignEvents("Chapter" + std::to_string(VC::CURRENT_STORY_LEVEL + 1) + ":MysteryBoxOpened");
}

// Slides the keys onto the middle one, then swaps the progress panel for the animated box. The
// moves share one delay and one length, so they land together: with a delay of 0.1 s, 0.6 s after
// the press.
void BoxOpenController::CombineKeys(float delay) {
    const auto* slots = keysParent ? &keysParent->transform()->children() : nullptr;
    const int count = slots ? std::min(totalKeysCount, static_cast<int>(slots->size())) : 0;
    // Five keys give index 2, four give 1 and none gives -1, which the next check catches.
    const int middle = (totalKeysCount + 1) / 2 - 1;
    // With nothing to gather, or a middle beyond the slots present, the box is shown at once so
    // the opening still goes on.
    if (count == 0 || middle < 0 || middle >= count) {
        SetShown(boxAnimated, true);  // its animation's end event goes on (`BoxAnimEndEvent`)
        SetShown(boxProgressPanel, false);
        return;
    }
    const glm::vec3 to = (*slots)[middle]->position();
    for (int i = 0; i < count; ++i) {
        if (i == middle) continue;
        auto tween = wm::Tweens::Move((*slots)[i], to, 0.5f)->SetDelay(delay)->SetTarget(this);
        // One tween carries the swap, normally the last slot's. When the middle is itself the last
        // slot it doesn't move, so the slot before it takes over: five expected keys with three
        // slots give middle 2, and slot 1 carries it.
        if (i == count - 1 || (i == count - 2 && middle == count - 1))
            tween->OnComplete([this] {
                SetShown(boxAnimated, true);
                SetShown(boxProgressPanel, false);
            });
    }
}

// The integer sent by the animation is ignored. The next step is called by name, so `PlayBoxMove`
// must be registered under that exact name.
void BoxOpenController::BoxAnimEndEvent(int) {
    PlayBoxOpenSound();
    Invoke("PlayBoxMove", 0.1f);
}

void BoxOpenController::PlayBoxOpenSound() {
    if (audioSource && clips.size() > 1 && clips[1]) audioSource->PlayOneShot(clips[1], 1);
}

// Replaces the animated box with the still one and grows the items out of it. With two rewards the
// first item and the first child of `boxPanelHolder` stay hidden.
void BoxOpenController::PlayBoxMove() {
    SetShown(box, true);
    SetShown(boxAnimated, false);
    SetShown(item1, itemsCount != 2);
    if (boxPanelHolder && !boxPanelHolder->transform()->children().empty())
        boxPanelHolder->transform()->children().front()->gameObject()->SetActive(itemsCount != 2);
    for (auto* item : {&item1, &item2, &item3}) {
        // The hidden item is skipped. The others drop to zero scale first, so they don't flash at
        // full size during the tween's 0.1 s wait.
        if (!*item || (item == &item1 && itemsCount == 2)) continue;
        (*item)->transform()->SetLocalScale(glm::vec3(0));
        wm::Tweens::Scale((*item)->transform(), 3.0f, 0.3f)->SetDelay(0.1f);
    }
    // Claim comes when the last item lands, with two items as with three.
    Invoke("ShowClaim", 0.5f + kItemFlight);
}

void BoxOpenController::ShowClaim() {
    ShowButton(btnOpen, false);
    ShowButton(btnClaim, true);
}

// Closes the box in both settings, but grants the reward here only when the runner's UI is absent,
// since `SetImages` has already granted it otherwise.
void BoxOpenController::OnButtonClaim() {
    gameObject()->SetActive(false);
    if (btnClaim) btnClaim->SetInteractable(false);
    auto* store = StorePanel::Instance();
    if (!store || UIManager::Instance()) return;
    // The reward is applied before the pending marks are cleared, so a stop in between leaves the
    // box still waiting.
    store->UpdateReward();
    // The store's box is opened: nothing waits for a later runner any more.
    VC::IS_OPEN_BOX_IN_STORE = false;
    wm::PlayerPrefs::DeleteKey(StorePanel::PENDING_BOX);
}

}  // namespace RunnerGame
