#pragma once
// The badge details screen, as far as the game manager calls it: it recalculates its rank
// when the game manager asks, for as long as it is enabled, and refreshes when shown.

#include "engine/core/MonoBehaviour.h"

class BadgeDetailsHandler : public wm::MonoBehaviour {
    WM_COMPONENT(BadgeDetailsHandler, wm::MonoBehaviour)
public:
    int recalculations = 0, refreshes = 0;

    void OnEnable() override;
    void OnDisable() override;
    void SetupOnEnableData() { ++refreshes; }

private:
    int subscription_ = 0;
};
