#pragma once
// Falls at a steady speed until a short ray finds the ground below, then rests on it: cheaper
// than a rigid body for props that only ever drop.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/RaycastHit.h"

class FallingObjectOptimized : public wm::MonoBehaviour {
    WM_COMPONENT(FallingObjectOptimized, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    float fallSpeed = 5, groundCheckDistance = 0.05f;
    int groundLayer = ~0;  // layer mask
    bool isFalling = true;
    wm::Ref<wm::Transform> lastGround;
    float lastGroundY = 0;

    void Update() override;

private:
    bool GroundHit(float length, wm::RaycastHit& hit) const;
    void Fall();
    void CheckGround();
};
