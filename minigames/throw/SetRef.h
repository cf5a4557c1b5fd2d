#pragma once
// On an opponent's health-bar image: hands the image to the opponent above it.

#include "engine/core/MonoBehaviour.h"

namespace ThrowGame {

class SetRef : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(SetRef, wm::MonoBehaviour, "SetRef")
public:
    void Start() override;
};

}  // namespace ThrowGame
