#pragma once
// A panel that carries the gameplay banner while it is open.

#include "engine/core/MonoBehaviour.h"

class BasePanelPopup : public wm::MonoBehaviour {
    WM_COMPONENT(BasePanelPopup, wm::MonoBehaviour)
public:
    void OnEnable() override;
    void OnDisable() override;
};
