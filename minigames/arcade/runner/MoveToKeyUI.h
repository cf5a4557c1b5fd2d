#pragma once
// A flying key icon, made per key: it flies to the key counter and pays one key there.

#include "engine/core/MonoBehaviour.h"

namespace RunnerGame {

class MoveToKeyUI : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(MoveToKeyUI, wm::MonoBehaviour, "RunnerGame.MoveToKeyUI")
public:
    void Start() override;

private:
    void Land();
};

}  // namespace RunnerGame
