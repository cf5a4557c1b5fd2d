#pragma once
// The low-memory loading screen: its picture is the background of the device's screen class.

#include "engine/core/MonoBehaviour.h"

namespace led {

class LoadingScreenManagerLED : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(LoadingScreenManagerLED, wm::MonoBehaviour, "LoadingScreenManagerLED")
public:
    // Once, with the low-memory game manager there; without it the screen keeps its picture.
    void Start() override;
};

}  // namespace led
