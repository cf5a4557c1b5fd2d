/*
 * Lets arrow buttons pick a story plan and a level within it, and writes each choice at once to
 * VariableConstants and, if present, HomePanel. Shown numbers count from 1 and stored ones from 0,
 * hence the +1 on reading and -1 on writing. SetSLText also loads levelsCount, which bounds the
 * level.
 */
#include "frontend/TextHandler.h"

#include <algorithm>

#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/StaticReset.h"
#include "frontend/HomePanel.h"

WM_REGISTER_COMPONENT(TextHandler)

namespace {
const bool reset [[maybe_unused]] = wm::StaticReset::Add("TextHandler", [] {
    TextHandler::storylevel = 1;
    TextHandler::level = 1;
});

using VC = VariableConstants;

// Gives 0 when there is no StoreManager or no such plan; callers raise that to 1 before using it
// as a limit.
int LevelsOf(int plan) {
    StoreManager* game = StoreManager::Instance();
    if (!game || plan < 0 || plan >= static_cast<int>(game->level_plans.size())) return 0;
    return static_cast<int>(game->level_plans[static_cast<size_t>(plan)].level_ids.size());
}
}  // namespace

void TextHandler::BindMethods(wm::MethodTable& t) {
    t.Add("OnBtnSLRight", &TextHandler::OnBtnSLRight);
    t.Add("OnBtnSLLeft", &TextHandler::OnBtnSLLeft);
    t.Add("OnBtnLevelRight", &TextHandler::OnBtnLevelRight);
    t.Add("OnBtnLevelLeft", &TextHandler::OnBtnLevelLeft);
}

void TextHandler::visit(wm::FieldVisitor& v) {
    v.field("btnslRight", btnslRight);
    v.field("btnslLeft", btnslLeft);
    v.field("txtStoryLevel", txtStoryLevel);
    v.field("txtLevel", txtLevel);
    v.field("isClickedByButton", isClickedByButton);
}

int TextHandler::PlansShown() {
    StoreManager* game = StoreManager::Instance();
    const int plans = game ? static_cast<int>(game->level_plans.size()) : 0;
    // The lower bound of 1 keeps the range valid for the clamp in Start: 30 plans give 17, none
    // give 1.
    return std::clamp(plans, 1, kMaxPlans);
}

void TextHandler::Start() {
    // A current position the plans do not hold is shown as the nearest one they do.
    storylevel = std::clamp(VC::CURRENT_STORY_LEVEL + 1, 1, PlansShown());
    // Keeps SetSLText from sending the saved level back to 1 while the picker opens.
    isClickedByButton = false;
    SetSLText();
    // Has to follow SetSLText, which sets levelsCount for this plan. A saved index of 9 in a plan
    // of 5 levels shows 5.
    level = std::clamp(VC::CURRENT_LEVEL_ID_OF_LP + 1, 1, std::max(levelsCount, 1));
    SetLevelText();
}

void TextHandler::SetSLText() {
    if (txtStoryLevel) txtStoryLevel->text = std::to_string(storylevel);
    VC::CURRENT_STORY_LEVEL = storylevel - 1;
    if (HomePanel* home = HomePanel::Instance()) home->current_sl = storylevel - 1;
    levelsCount = LevelsOf(storylevel - 1);
    // After an arrow changes the plan, the old level may not exist in the new one, so the choice
    // restarts at 1.
    if (isClickedByButton) {
        level = 1;
        SetLevelText();
    }
}

void TextHandler::SetLevelText() {
    if (txtLevel) txtLevel->text = std::to_string(level);
    VC::CURRENT_LEVEL_ID_OF_LP = level - 1;
    if (HomePanel* home = HomePanel::Instance()) home->current_sl_level = level - 1;
}

void TextHandler::OnBtnSLRight() {
    isClickedByButton = true;
    storylevel = std::min(storylevel + 1, PlansShown());
    SetSLText();
}

void TextHandler::OnBtnSLLeft() {
    isClickedByButton = true;
    storylevel = std::max(storylevel - 1, 1);
    SetSLText();
}

void TextHandler::OnBtnLevelRight() {
    level = std::min(level + 1, std::max(levelsCount, 1));
    SetLevelText();
}

void TextHandler::OnBtnLevelLeft() {
    level = std::max(level - 1, 1);
    SetLevelText();
}
