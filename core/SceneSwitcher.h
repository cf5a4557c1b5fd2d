#pragma once
// The relay scene's component: waits 2 s, then loads the build scene named by "Scene_no".

#include "engine/core/MonoBehaviour.h"

class SceneSwitcher : public wm::MonoBehaviour {
    WM_COMPONENT(SceneSwitcher, wm::MonoBehaviour)
public:
    int scene_no = 0;
    void Start() override;

private:
    wm::Coroutine Relay();
};
