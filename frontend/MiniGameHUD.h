#pragma once
// The mini-game HUD's back button: leaves the mini-game for the home scene through the relay.

#include "engine/core/MonoBehaviour.h"

class MiniGameHUD : public wm::MonoBehaviour {
    WM_COMPONENT(MiniGameHUD, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void OnBackPressed();
};
