#pragma once
// The diamonds on the runner's bar: one on per diamond up to the capacity, one off per
// obstacle down to none, saved at every change.

#include "engine/core/MonoBehaviour.h"

namespace RunnerGame {

class MainPlayerFillBarControl;

class StackController : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(StackController, wm::MonoBehaviour, "RunnerGame.StackController")
public:
    void visit(wm::FieldVisitor& v) override;

    int maxStackCount = 20;

    void Awake() override;
    int CurrentstackAmount() const { return currentstackAmount_; }
    bool isFull() const { return isFull_; }
    void IncreaseCurrentStackAmount();
    void DecreaseCurrentStackAmount();
    bool IsFullStacked();
    // The level start's reset, and the capacity upgrade.
    void ResetStack(int capacity);
    void SetCapacity(int capacity);
    void DrawBar();

private:
    MainPlayerFillBarControl* bar();
    int currentstackAmount_ = 0;
    bool isFull_ = false;
};

}  // namespace RunnerGame
