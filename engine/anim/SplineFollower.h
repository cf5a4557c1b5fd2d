#pragma once
// Carries its object along a spline at a speed in world units per second, reporting where it
// is as a fraction from 0 to 1 (its progress); the motion offsets shift it off the path and
// turn it about it (z rolls around the direction of travel). With following off it stays put.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/Spline.h"
#include "engine/core/MonoBehaviour.h"

namespace wm {

class SplineFollower : public MonoBehaviour {
    WM_COMPONENT(SplineFollower, MonoBehaviour)
public:
    void visit(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    double percent() const { return percent_; }
    // Moves to `percent` (clamped to 0..1) at once.
    void SetPercent(double percent);
    // Puts the object where its progress and offsets say.
    void Place();

    Ref<Spline> spline;
    float followSpeed = 0;
    glm::vec2 motionOffset{0};    // right and up of the path, world units
    glm::vec3 rotationOffset{0};  // degrees, applied after the heading
    bool follow = true;

private:
    double percent_ = 0;
};

}  // namespace wm
