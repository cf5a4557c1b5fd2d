/*
 * Turns the saved level into what the home screen shows each time the component is enabled. The
 * level's place in its block of five picks the bar to light and where the arrow hovers, while its
 * place in the manager's cycle of levels picks the two pictures. currentLevel carries the place
 * from the update to the bar marking, so it is set first.
 */
#include "minigames/throw/HomeScreenReferences.h"

#include <algorithm>
#include <limits>

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTree.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/Preferences.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(HomeScreenReferences)

namespace {
constexpr int kBlock = 5;
constexpr float kArrowAbove = 90;
constexpr float kArrowBob = 20;
constexpr float kArrowBobSeconds = 0.75f;

// A bar's shine is its first child.
void SetBar(wm::Transform* bar, const std::string& sprite, bool shine) {
    if (auto* image = bar->gameObject()->GetComponent<wm::Image>()) image->sprite = sprite;
    if (bar->childCount() > 0) bar->GetChild(0)->gameObject()->SetActive(shine);
}
}  // namespace

void HomeScreenReferences::visit(wm::FieldVisitor& v) {
    v.field("statusBars", statusBars);
    v.field("currentLevelRender", currentLevelRender);
    v.field("nextLevelRender", nextLevelRender);
    v.field("arrow", arrow);
    v.field("render1", render1);
    v.field("render2", render2);
    v.field("render3", render3);
    v.field("greenRender", greenRender);
    v.field("yellowRender", yellowRender);
    v.field("currentLevel", currentLevel);
}

void HomeScreenReferences::OnEnable() { UpdateHomeScreenLevelsStatus(); }

// Not a pure refresh: each call that finds the preferences also raises the stored level status by
// one, and the setter saves it.
void HomeScreenReferences::UpdateHomeScreenLevelsStatus() {
    auto* prefs = Preferences::Instance();
    if (!prefs) return;
    const int level = std::max(prefs->Level(), 0);
    const int inBlock = (level % kBlock + 1) % kBlock;  // (level + 1) mod 5 without overflow
    // The stored level counts from 0 and the place from 1 to 5: level 3 gives 4, level 4 gives 0
    // and so becomes 5, level 5 starts again at 1.
    currentLevel = inBlock == 0 ? kBlock : inBlock;
    if (auto* manager = GameManager::Instance(); manager && manager->totalLevels > 0)
        SetEnvCurrentAndNextRenders((level % manager->totalLevels + 1) % manager->totalLevels);
    MarkStatusBars();
    // A damaged count at the top stays there rather than wrapping round.
    if (const int shown = prefs->LevelStatus(); shown < std::numeric_limits<int>::max()) prefs->SetLevelStatus(shown + 1);
}

void HomeScreenReferences::SetEnvCurrentAndNextRenders(int level) {
    const std::string *current = nullptr, *next = nullptr;
    if (level >= 1 && level <= 5) current = &render1, next = &render2;
    else if (level >= 6 && level <= 10) current = &render2, next = &render3;
    else if (level >= 11 && level <= 15) current = &render3, next = &render1;
    // A number outside 1 to 15 leaves both pictures as they were.
    if (!current) return;
    if (currentLevelRender) currentLevelRender->sprite = *current;
    if (nextLevelRender) nextLevelRender->sprite = *next;
}

// The levels behind in green, this one in yellow and shining.
void HomeScreenReferences::MarkStatusBars() {
    if (!statusBars) return;
    const int count = statusBars->childCount();
    // At place 3, bars 0 and 1 turn green and bar 2 yellow; the min keeps a row with fewer bars
    // from being read past its end.
    for (int i = 0; i < std::min(currentLevel - 1, count); ++i) SetBar(statusBars->GetChild(i), greenRender, false);
    if (currentLevel - 1 >= count) return;
    wm::Transform* here = statusBars->GetChild(currentLevel - 1);
    SetBar(here, yellowRender, true);
    PlaceArrow(here);
}

void HomeScreenReferences::PlaceArrow(wm::Transform* bar) {
    if (!arrow) return;
    // The old bob must end before the arrow moves, or two tweens would pull at the same Y.
    if (bob_) bob_->Kill();
    // Shown this frame: lay both out first, so their places are the ones on screen.
    wm::UiTree::Describe(bar->gameObject());
    wm::UiTree::Describe(arrow->gameObject());
    const glm::vec3 above = bar->position() + glm::vec3(0, kArrowAbove, 0);
    arrow->SetPosition(above);
    // With the bar at y 100 the arrow starts at 190 and swings down to 170 and back, 0.75 seconds
    // each way.
    bob_ = wm::Tweens::MoveAxis(arrow.get(), wm::Axis::Y, above.y - kArrowBob, kArrowBobSeconds)
               ->SetLoops(-1, wm::LoopType::Yoyo)
               ->SetTarget(arrow.get());
}

}  // namespace ThrowGame
