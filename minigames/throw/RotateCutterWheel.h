#pragma once
// A wheel that turns steadily about its own up axis: a saw, a fan, a rotor.

#include "engine/core/MonoBehaviour.h"

namespace ThrowGame {

class RotateCutterWheel : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(RotateCutterWheel, wm::MonoBehaviour, "RotateCutterWheel")
public:
    void visit(wm::FieldVisitor& v) override { v.field("rotationOffset", rotationOffset); }

    float rotationOffset = -5;  // degrees a physics step

    void FixedUpdate() override;
};

}  // namespace ThrowGame
