#pragma once
// Keeps a throw-game screen element over a point of the world, a little below it.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace ThrowGame {

class FollowWorldPoint : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(FollowWorldPoint, wm::MonoBehaviour, "FollowWorldPoint")
public:
    void visit(wm::FieldVisitor& v) override;

    float aim_Y_offset = 0.04f;
    wm::Ref<wm::Transform> target;

    void LateUpdate() override;
};

}  // namespace ThrowGame
