#pragma once
// The house's own level menu: its back button returns to the house's home menu.

#include "engine/core/MonoBehaviour.h"

class LevelPanel : public wm::MonoBehaviour {
    WM_COMPONENT(LevelPanel, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void OnBackPress();
};
