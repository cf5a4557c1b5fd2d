#pragma once
// Keeps the main camera at hand for a world-space canvas of the throw game.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace ThrowGame {

class CanvasLookAt : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(CanvasLookAt, wm::MonoBehaviour, "CanvasLookAt")
public:
    wm::Ref<wm::Camera> camera;

    void Start() override { camera = wm::Camera::main(); }
};

}  // namespace ThrowGame
