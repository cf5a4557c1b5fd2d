#pragma once
// A bouncing surprise box: it swells by `bounceHeight` and settles back to its rest scale,
// taken when it starts, over and over.

#include <glm/glm.hpp>

#include "engine/core/MonoBehaviour.h"

class SurpriseBoxAnimation : public wm::MonoBehaviour {
    WM_COMPONENT(SurpriseBoxAnimation, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    float bounceHeight = 0.2f;
    float bounceDuration = 1;  // seconds

    void Start() override;
    void BounceComplete();
    void StartBounce();

private:
    glm::vec3 restScale_{1};
};
