/*
 * Counts the player's diamonds against a capacity and keeps the saved count, the bar and the run
 * animation in step. Awake replaces the authored capacity with the saved one. Gains and losses are
 * saved here, while ResetStack and SetCapacity change only memory and the bar, which leaves saving
 * to their caller.
 */
#include "minigames/arcade/runner/StackController.h"

#include "minigames/arcade/runner/MainPlayerAnimationController.h"
#include "minigames/arcade/runner/MainPlayerFillBarControl.h"
#include "minigames/arcade/runner/RunnerPrefKeys.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(StackController)

void StackController::visit(wm::FieldVisitor& v) { v.field("maxStackCount", maxStackCount); }

void StackController::Awake() {
    currentstackAmount_ = RunnerPrefKeys::StackAmount();
    maxStackCount = RunnerPrefKeys::MaxStackAmount();
    DrawBar();
}

MainPlayerFillBarControl* StackController::bar() { return GetComponentInChildren<MainPlayerFillBarControl>(true); }

void StackController::DrawBar() {
    if (auto* b = bar()) b->FillBar(currentstackAmount_, maxStackCount);
}

bool StackController::IsFullStacked() {
    // More than a query: it refreshes the flag that isFull returns and, when full, triggers the
    // second run at each call.
    isFull_ = currentstackAmount_ >= maxStackCount;
    if (isFull_)
        if (auto* anim = GetComponent<MainPlayerAnimationController>()) anim->SetRun2();
    return isFull_;
}

void StackController::IncreaseCurrentStackAmount() {
    // Tested before adding, so at 19 of 20 the diamond is taken, and at 20 the bar only pulses.
    if (IsFullStacked()) {
        if (auto* b = bar()) b->FillBarFullWarning();
        return;
    }
    RunnerPrefKeys::SetStackAmount(++currentstackAmount_);
    DrawBar();
}

void StackController::DecreaseCurrentStackAmount() {
    // Keeps the count from going below zero, with no save and no animation change.
    if (currentstackAmount_ <= 0) return;
    if (auto* anim = GetComponent<MainPlayerAnimationController>()) anim->SetRun1();
    --currentstackAmount_;
    DrawBar();
    RunnerPrefKeys::SetStackAmount(currentstackAmount_);
    isFull_ = false;
}

void StackController::ResetStack(int capacity) {
    currentstackAmount_ = 0;
    maxStackCount = capacity;
    isFull_ = false;
    DrawBar();
}

void StackController::SetCapacity(int capacity) {
    // The count is kept, so raising 20 to 25 with 20 held takes the bar from full to 0.8.
    maxStackCount = capacity;
    DrawBar();
}

}  // namespace RunnerGame
