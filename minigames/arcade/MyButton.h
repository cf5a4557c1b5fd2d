#pragma once
// The mini-games' button: a plain UI button under a name of its own.

#include "engine/ui/Button.h"

class MyButton : public wm::Button {
    WM_COMPONENT(MyButton, wm::Button)
};
