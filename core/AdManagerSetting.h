#pragma once
// A marker scenes may carry; it holds nothing and does nothing.

#include "engine/core/MonoBehaviour.h"

class AdManagerSetting : public wm::MonoBehaviour {
    WM_COMPONENT(AdManagerSetting, wm::MonoBehaviour)
};
