#pragma once
// One placeable spot of the house: the camera's start and end poses for the fly-over, and the
// drop of the decoration that has just arrived under it.

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

class RewardItemPlacement : public wm::MonoBehaviour {
    WM_COMPONENT(RewardItemPlacement, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Transform> camTransform, camTransformTarget;
    wm::Ref<wm::GameObject> objectToAnimate;
    float objHeight = 1;

    // The third child dropped from objHeight into place over 1 s; false when the spot has
    // fewer than three children (nothing to drop), and then onPlacementDone never runs.
    bool AnimateObject(std::function<void()> onPlacementDone);
};
