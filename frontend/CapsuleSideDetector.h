#pragma once
// A diagnostic: says on which side of a capsule the view's centre falls.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/Camera.h"

class CapsuleSideDetector : public wm::MonoBehaviour {
    WM_COMPONENT(CapsuleSideDetector, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Camera> mainCamera;
    wm::Ref<wm::GameObject> capsule;
    int raycastMask = ~0;

    void Update() override;
};
