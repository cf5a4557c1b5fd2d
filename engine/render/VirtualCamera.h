#pragma once
// A camera pose that competes for the view: the active one with the highest priority drives
// the main camera (through CameraBrain); a noise gain above 0 makes it shake.

#include "engine/core/MonoBehaviour.h"

namespace wm {

class VirtualCamera : public MonoBehaviour {
    WM_COMPONENT(VirtualCamera, MonoBehaviour)
public:
    void visit(FieldVisitor& v) override;

    int priority = 10;
    float noiseAmplitudeGain = 0;  // metres of shake at gain 1
    Ref<Transform> follow;         // kept at its start offset from this target, when set

    void Start() override;
    void LateUpdate() override;
    // The active virtual camera of the highest priority (the first of equals), or null.
    static VirtualCamera* Live();

private:
    glm::vec3 offset_{0};
};

}  // namespace wm
