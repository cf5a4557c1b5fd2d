/*
 * Plays the level-complete bar as a chain of tweens. Start reads the plan's length and position,
 * SetupList puts the cells in their state before the animation and records the used ones in
 * selectedItemsIndexes, and ShowCurrentCellFillProgress fills the current one. The end of that
 * fill leads to OnCellFilled, and the end of the number's punch to OnCellPunched, which lights the
 * next cell. The callbacks carry a bar position, not a cell index, so selectedItemsIndexes must be
 * filled before the chain starts.
 */
#include "core/StoryLevelBar.h"

#include "core/FrontendCalls.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Random.h"
#include "engine/resources/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"

WM_REGISTER_COMPONENT(StoryLevelBar)

namespace {

constexpr float kFillDelay = 0.2f, kFillTime = 0.8f, kPunchTime = 0.6f, kHoverDelay = 1, kHoverTime = 0.8f;
constexpr int kPlanWithoutLowering = 9;
constexpr int kMarkerSplit = 5;  // the long bar shows the cells from here on scrolled right

wm::TweenHandle FillTo(wm::Image* image, float end, float duration) {
    // Getter and setter are called while the tween runs, when the image may already be gone, so
    // both test the Ref.
    wm::Ref<wm::Image> ref(image);
    return wm::Tweens::To<float>(
        image, [ref] { return ref ? ref->fillAmount() : 0.0f; },
        [ref](float value) {
            if (ref) ref->SetFillAmount(value);
        },
        end, duration);
}

}  // namespace

void StoryLevelBar::BindMethods(wm::MethodTable& t) {
    t.Add("SetupBadeges", &StoryLevelBar::SetupBadeges);
    t.Add("ShowFirsCellProgress", &StoryLevelBar::ShowFirsCellProgress);
    t.Add("SetupBars", &StoryLevelBar::SetupBars);
    t.Add("PlayProgressSound", &StoryLevelBar::PlayProgressSound);
    t.Add("PlayProgressEndSound", &StoryLevelBar::PlayProgressEndSound);
}

void StoryLevelBar::visit(wm::FieldVisitor& v) {
    v.field("barCells", barCells);
    v.field("bar", bar);
    v.field("itemWidth", itemWidth);
    v.field("slitemsCount", slitemsCount);
    v.field("filledCellLineSprite", filledCellLineSprite);
    v.field("onStartProgress", onStartProgress);
    v.field("onCompleteProgress", onCompleteProgress);
    v.field("type", type);
    v.field("audioSource", audioSource);
    v.field("progressSound", progressSound);
    v.field("progressEndSound", progressEndSound);
    v.field("lockedBadge", lockedBadge);
    v.field("unlockedBadge", unlockedBadge);
}

int StoryLevelBar::CurrentPlanLength() {
    const StoreManager* manager = StoreManager::Instance();
    const int plan = VariableConstants::CURRENT_STORY_LEVEL;
    if (!manager || plan < 0 || plan >= static_cast<int>(manager->level_plans.size())) return 0;
    return static_cast<int>(manager->level_plans[plan].level_ids.size());
}

// Position 4 gives bar position 3, the cell before it, but stays 4 when IS_SHOW_SKIP_LEVEL is set
// or the plan is 9. Position 0 is not lowered, since no cell comes before the first.
int StoryLevelBar::StartPosition() {
    const int position = VariableConstants::CURRENT_LEVEL_ID_OF_LP;
    if (VariableConstants::CURRENT_STORY_LEVEL == kPlanWithoutLowering) return position;
    if (position <= 0) return 0;
    return VariableConstants::IS_SHOW_SKIP_LEVEL ? position : position - 1;
}

void StoryLevelBar::Start() {
    // Set before SetupList, which needs the count to size the cells and to choose the used ones.
    slitemsCount = CurrentPlanLength();
    onStartProgress.Invoke();
    SetupList(StartPosition());
}

// The last cell is in use whatever the count; the others take the first slitemsCount - 1 places.
// Ten cells and 4 levels use cells 0, 1, 2 and 9.
bool StoryLevelBar::InUse(int cell) const {
    return cell == static_cast<int>(barCells.size()) - 1 || cell < slitemsCount - 1;
}

void StoryLevelBar::SetUpShortBar() {
    // 8 levels give cells 125.5 wide and 5 give 200.8; 4 would give 251, above the maximum, and so
    // get 200.8 too.
    itemWidth = kBarWidth / static_cast<float>(slitemsCount);
    if (itemWidth > kMaxItemWidth) itemWidth = kWideItemWidth;
    if (auto* grid = bar->GetComponent<wm::GridLayoutGroup>()) grid->cellSize = {itemWidth, kCellHeight};
}

// Switches on the first child of the number object, not the object itself; OnCellFilled does that.
void StoryLevelBar::ShowMarker(int cell) {
    if (cell < 0 || cell >= static_cast<int>(barCells.size())) return;
    const wm::GameObject* number = barCells[cell].levelNumberhighlighted.get();
    if (number && number->transform()->childCount() > 0) number->transform()->GetChild(0)->gameObject()->SetActive(true);
}

// The start and the cell must lie on the same side of the split. With start 6, cell 7 shows
// markers 4, 3 and 7; with start 2, cell 1 shows 5 and 1; start 6 with cell 2 shows none.
void StoryLevelBar::ShowMarkers(int currentBar, int cell) {
    if (currentBar >= kMarkerSplit && cell >= kMarkerSplit) {
        ShowMarker(kMarkerSplit - 1);
        ShowMarker(kMarkerSplit - 2);
        ShowMarker(cell);
    } else if (currentBar < kMarkerSplit && cell < kMarkerSplit) {
        ShowMarker(kMarkerSplit);
        ShowMarker(cell);
    }
}

void StoryLevelBar::SetupList(int currentBar) {
    selectedItemsIndexes.clear();
    if (type == 0 && bar) SetUpShortBar();
    for (int i = 0; i < static_cast<int>(barCells.size()); ++i) {
        FillBarCell& cell = barCells[i];
        const bool used = InUse(i);
        if (used) {
            selectedItemsIndexes.push_back(i);
            // Cells before the start appear already full. Ten cells, 4 levels and start 3 fill
            // cells 0 to 2 and leave cell 9 empty for the animation.
            if (cell.barFillProgress) cell.barFillProgress->SetFillAmount(i < currentBar ? 1.0f : 0.0f);
            if (cell.barCompleteLine)
                cell.barCompleteLine->SetEnabled(i < currentBar || i == static_cast<int>(barCells.size()) - 1);
            if (type == 1) ShowMarkers(currentBar, i);
        }
        if (cell.barCell) cell.barCell->SetActive(used);
    }
    if (type == 1 && currentBar >= kMarkerSplit && bar)
        if (auto* scroll = bar->GetComponent<wm::ScrollRect>()) scroll->SetHorizontalNormalizedPosition(1);
    SetupBadeges();
    ShowCurrentCellFillProgress(currentBar < 0 ? 0 : currentBar);
}

void StoryLevelBar::SetupBadeges() {
    const std::shared_ptr<wm::Sprite> lock = FrontendCalls::NextBadgeLock();
    if (lockedBadge && lock) lockedBadge->sprite = lock->path;
    if (unlockedBadge) {
        if (const std::shared_ptr<wm::Sprite> unlocked = FrontendCalls::NextBadgeUnlocked())
            unlockedBadge->sprite = unlocked->path;
        // Hidden at each set-up; OnCellFilled shows it in place of the locked badge when the last
        // cell is full.
        unlockedBadge->gameObject()->SetActive(false);
    }
}

void StoryLevelBar::ShowCurrentCellFillProgress(int currentBar) {
    if (selectedItemsIndexes.empty()) return;
    // A plan longer than the cells ends on the last cell, which stands for the rest of it.
    const int position = std::clamp(currentBar, 0, static_cast<int>(selectedItemsIndexes.size()) - 1);
    FillBarCell& cell = barCells[selectedItemsIndexes[position]];
    if (cell.hoverImage) cell.hoverImage->SetFillAmount(1);
    if (!cell.barFillProgress) return;
    cell.barFillProgress->sprite = filledCellLineSprite;
    cell.barFillProgress->SetEnabled(true);
    // Emptied first, so a repeated call plays the fill from the start.
    cell.barFillProgress->SetFillAmount(0);
    wm::Ref<StoryLevelBar> self(this);
    FillTo(cell.barFillProgress.get(), 1, kFillTime)
        ->SetDelay(kFillDelay)
        ->SetTarget(this)
        ->OnStart([self] {
            if (self) self->PlayProgressSound();
        })
        ->OnComplete([self, position] {
            if (self) self->OnCellFilled(position);
        });
}

void StoryLevelBar::OnCellFilled(int position) {
    // Turns the position back into a cell: with ten cells and 4 levels, position 3 is cell 9, the
    // one that unlocks the badge.
    const int index = selectedItemsIndexes[position];
    FillBarCell& cell = barCells[index];
    PlayProgressEndSound();
    if (index == static_cast<int>(barCells.size()) - 1) {
        if (lockedBadge) lockedBadge->gameObject()->SetActive(false);
        if (unlockedBadge) unlockedBadge->gameObject()->SetActive(true);
    }
    wm::Ref<StoryLevelBar> self(this);
    if (cell.levelNumberhighlighted) {
        cell.levelNumberhighlighted->SetActive(true);
        wm::Tweens::PunchScale(cell.levelNumberhighlighted->transform(), glm::vec3(0.2f), kPunchTime, 2, 0.5f)
            ->OnComplete([self, position] {
                if (self) self->OnCellPunched(position);
            });
    }
    onCompleteProgress.Invoke();
    // Without a number there is no punch to wait for, so the next step runs at once, though still
    // after onCompleteProgress.
    if (!cell.levelNumberhighlighted) OnCellPunched(position);
}

void StoryLevelBar::OnCellPunched(int position) {
    FillBarCell& cell = barCells[selectedItemsIndexes[position]];
    if (cell.barCompleteLine) cell.barCompleteLine->SetEnabled(true);
    if (position + 1 >= static_cast<int>(selectedItemsIndexes.size())) return;
    FillBarCell& next = barCells[selectedItemsIndexes[position + 1]];
    if (next.hoverImage) FillTo(next.hoverImage.get(), 1, kHoverTime)->SetDelay(kHoverDelay);
}

// Replays from a random position with the count as it stands; unlike Start, it does not read the
// plan's length again.
void StoryLevelBar::SetupBars() { SetupList(wm::Random::Range(0, slitemsCount)); }

void StoryLevelBar::PlayProgressSound() {
    if (audioSource && progressSound) audioSource->PlayOneShot(progressSound, 1);
}

void StoryLevelBar::PlayProgressEndSound() {
    if (audioSource && progressEndSound) audioSource->PlayOneShot(progressEndSound, 1);
}
