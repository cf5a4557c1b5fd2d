#pragma once
// The capacity upgrade: one coin buys one more slot on the bar, for this run.

#include "engine/core/MonoBehaviour.h"

namespace RunnerGame {

class UpgradeButton : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(UpgradeButton, wm::MonoBehaviour, "RunnerGame.UpgradeButton")
public:
    static void BindMethods(wm::MethodTable& t);
    void IncreaseMaxStackAmount();
};

}  // namespace RunnerGame
