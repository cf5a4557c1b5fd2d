#pragma once
// A series of pictures the player touches through, one a second at most; the touch after
// the last one starts the level and the pictures go.

#include <vector>

#include "engine/core/MonoBehaviour.h"

class ControllerTotorial : public wm::MonoBehaviour {
    WM_COMPONENT(ControllerTotorial, wm::MonoBehaviour)
public:
    static constexpr float kTouchPause = 1;
    static constexpr float kDestroyAfter = 2;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    std::vector<wm::Ref<wm::GameObject>> UIObjects;
    int counter = 0;
    bool delay = false;
    wm::Ref<wm::GameObject> TotorialObj;
    bool last = false;

    void DelayHandler() { delay = false; }
    void DisableCanvas();
};
