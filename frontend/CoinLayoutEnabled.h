#pragma once
// A coin layout's buttons come back usable each time the layout shows.

#include "engine/core/MonoBehaviour.h"

class CoinLayoutEnabled : public wm::MonoBehaviour {
    WM_COMPONENT(CoinLayoutEnabled, wm::MonoBehaviour)
public:
    void OnEnable() override;
};
