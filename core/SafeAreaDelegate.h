#pragma once
// Follows the safe-area fitter: while enabled, its rectangle takes the anchors the fitter applied.

#include "engine/core/MonoBehaviour.h"

class SafeAreaDelegate : public wm::MonoBehaviour {
    WM_COMPONENT(SafeAreaDelegate, wm::MonoBehaviour)
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    int subscription_ = 0;
};
