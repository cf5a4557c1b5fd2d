#pragma once
// On the main camera: takes the pose of the live virtual camera every late update, shaken by
// its noise gain.

#include "engine/core/MonoBehaviour.h"

namespace wm {

class CameraBrain : public MonoBehaviour {
    WM_COMPONENT(CameraBrain, MonoBehaviour)
public:
    void LateUpdate() override;
};

}  // namespace wm
