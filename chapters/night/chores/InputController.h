#pragma once
// The puzzle's touch input: a ray from the puzzle camera picks the first interactable a touch
// lands on, drags it while the finger moves and drops it on what the ray rests on at release.

#include "chapters/night/chores/InteractionData.h"
#include "engine/core/MonoBehaviour.h"

class InputController : public wm::MonoBehaviour {
    WM_COMPONENT(InputController, wm::MonoBehaviour)
public:
    enum InputMode { None = 0, Editor = 1, Mobile = 2 };

    void visit(wm::FieldVisitor& v) override;
    void Start() override { inputMode = Mobile; }
    void Update() override;

    int inputMode = Mobile;
    wm::Ref<wm::GameObject> mainCamera;
    float Ray_length = 50;
    int LayerMask_Interactable = 1 << InteractionBase::kRestLayer;
    InteractionData interactionData;
    bool IspickedSomething = false;
    wm::Ref<wm::GameObject> raycatHit_Obj;

    void RayStep(glm::vec2 point);
    void Release();
};
