// StorePanel: the reward list's rules: the bonus levels' prize, the grant, one box for every
// three decorations, and the mystery-box preview.

#include <algorithm>

#include "core/VariableConstants.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "frontend/StorePanel.h"

namespace {
constexpr int kLastDecoration = 28;
// Boxes run from this index to the end of the list, while decorations occupy 0 to 28.
constexpr int kFirstBox = 31;
// The smallest size that contains the first box. Loops guarded by it can index every decoration
// without a further bounds check.
constexpr int kFullList = 32;
}  // namespace

// The pointer refers into rewardList, so it must not be kept across a change of the list's size.
// An id of -1, used for no box, gives null.
RewardItem* StorePanel::Reward(int id) {
    if (id < 0 || id >= static_cast<int>(rewardList.size())) return nullptr;
    return &rewardList[id];
}

// Gives -1 when no paid box is waiting, which matches no cell's id.
int StorePanel::PendingBox() {
    return wm::PlayerPrefs::GetInt(PENDING_BOX, -1);
}

int StorePanel::GetFirstLockedBox() const {
    for (int i = kFirstBox; i < static_cast<int>(rewardList.size()); ++i)
        if (!rewardList[i].is_unlocked) return i;
    return -1;
}

int StorePanel::GetFirstLockedRewardItem() const {
    for (int i = 0; i <= kLastDecoration && i < static_cast<int>(rewardList.size()); ++i)
        if (!rewardList[i].is_unlocked) return i;
    return -1;
}

// Picks the three lowest locked decorations and the first locked box as the next prize. Once
// everything is marked unlocked, the selection stays frozen.
void StorePanel::SetBonusLevelRewardItems() {
    if (VariableConstants::IS_REWARDS_UNLOCKED) return;
    int found = 0;
    if (rewardList.size() >= kFullList) {
        for (int i = 0; i <= kLastDecoration && found < 3; ++i)
            if (rewardList[i].type == 0 && !rewardList[i].is_unlocked)
                selectedRewardItemsForBonusLevel[found++] = i;
        for (int i = kFirstBox; i < static_cast<int>(rewardList.size()); ++i)
            if (rewardList[i].type == 1 && !rewardList[i].is_unlocked) {
                selectedRewardBoxItemForBL = i;
                break;
            }
    }
    if (found > 0) return;
    // Saved and mirrored in memory, so the early return above also holds in the next session.
    wm::PlayerPrefs::SetInt(VariableConstants::AllRewardsUnlocked, 1);
    VariableConstants::IS_REWARDS_UNLOCKED = 1;
}

// Grants the current prize and then chooses the next. The selection must come last, since it looks
// for items that are still locked.
void StorePanel::UpdateReward() {
    for (int id : selectedRewardItemsForBonusLevel)
        if (RewardItem* r = Reward(id)) {
            r->is_unlocked = true;
            r->boxId = selectedRewardBoxItemForBL;
        }
    if (RewardItem* box = Reward(selectedRewardBoxItemForBL)) box->is_unlocked = true;
    CheckRewardedBoxStatus();
    SaveRData();
    SetBonusLevelRewardItems();
}

// Opens at most one box per call, and only the selected one.
void StorePanel::CheckRewardedBoxStatus() {
    if (rewardList.size() < kFullList) return;
    int d = 0, b = 0;
    for (int i = 0; i <= kLastDecoration; ++i)
        d += rewardList[i].type == 0 && rewardList[i].is_unlocked;
    for (size_t i = kFirstBox; i < rewardList.size(); ++i)
        b += rewardList[i].type == 1 && rewardList[i].is_unlocked;
    // Integer division counts full groups: 5 decorations and 1 box give 1 >= 1, so nothing
    // happens; 6 decorations and 1 box give 1 < 2, so a box opens.
    if (b >= d / 3) return;
    RewardItem* box = Reward(selectedRewardBoxItemForBL);
    if (box && box->type == 1 && !box->is_unlocked) box->is_unlocked = true;
}

// Opens the given box outright and moves the decorations credited to it to the next locked one. If
// three belonged to box 31, they move to 32 and the third opens it.
void StorePanel::CheckSelectedBoxPreviouseRecord(int bxId) {
    // Must precede the search, or the same box could be found as the next locked one.
    if (RewardItem* box = Reward(bxId)) box->is_unlocked = true;
    int b = GetFirstLockedBox();
    int moved = 0;
    for (int i = 0; i <= kLastDecoration && i < static_cast<int>(rewardList.size()); ++i) {
        if (!rewardList[i].is_unlocked || rewardList[i].boxId != bxId) continue;
        rewardList[i].boxId = b;
        if (++moved % 3 != 0) continue;
        if (RewardItem* next = Reward(b)) next->is_unlocked = true;
        b = GetFirstLockedBox();
    }
}

void StorePanel::CalculateItemsData() {
    std::vector<int> left;
    for (int i = 0; i <= kLastDecoration && i < static_cast<int>(rewardList.size()); ++i)
        if (!rewardList[i].is_unlocked) left.push_back(i);
    // Shuffles in place from the end; each pick must stay within 0 to i.
    for (int i = static_cast<int>(left.size()) - 1; i > 0; --i)
        std::swap(left[i], left[wm::Random::Range(0, i + 1)]);
    const int n = static_cast<int>(left.size());
    // Takes the lowest ids outside the prize, locked or not: prizes 0, 2 and 5 give 1, 3 and 4.
    auto firstNotChosen = [this] {
        std::array<int, 3> out{0, 1, 2};
        int at = 0;
        for (int i = 0; i <= kLastDecoration && at < 3; ++i)
            if (std::find(selectedRewardItemsForBonusLevel.begin(),
                          selectedRewardItemsForBonusLevel.end(),
                          i) == selectedRewardItemsForBonusLevel.end())
                out[at++] = i;
        return out;
    };
    if (n >= 3) {
        // p is the middle of three neighbours, so it needs one on each side. With exactly three
        // left, the random range would be empty.
        const int p = n == 3 ? 1 : wm::Random::Range(1, n - 2);
        selectedRewardItemsForBonusLevel = {left[p - 1], left[p], left[p + 1]};
        // Dummies come from after the prize, else from before it. With n = 8, p = 2 takes left[4]
        // to left[6], and p = 5 takes left[3] down to left[1]. With n = 6 and p = 3 neither side
        // has room.
        if (p + 4 < n)
            dummyRewardItemsForBonusLevel = {left[p + 2], left[p + 3], left[p + 4]};
        else if (p - 4 >= 0)
            dummyRewardItemsForBonusLevel = {left[p - 2], left[p - 3], left[p - 4]};
        else
            dummyRewardItemsForBonusLevel = firstNotChosen();
    } else {
        for (int i = 0; i < n; ++i) selectedRewardItemsForBonusLevel[i] = left[i];
        dummyRewardItemsForBonusLevel = firstNotChosen();
    }
    if (!boxAlertPanel) return;
    auto images = boxAlertPanel->GetComponentsInChildren<wm::Image>(true);
    // The first three images show prizes and the next three dummies. The list sets their order,
    // and clamping keeps each entry inside the three-element arrays.
    for (size_t i = 0; i < images.size() && i < 6 && i < dummyAletItemsList.size(); ++i) {
        const int entry = std::clamp(dummyAletItemsList[i], 0, 2);
        const int id =
            i < 3 ? selectedRewardItemsForBonusLevel[entry] : dummyRewardItemsForBonusLevel[entry];
        images[i]->sprite = GetRewardImage(id);
    }
}
