#pragma once
// A repeating scale pulse: from the start scale up to it times `scaleMultiplyer` and back,
// each half taking `duration` / `speed` seconds.

#include <glm/glm.hpp>

#include "engine/core/MonoBehaviour.h"

class ObjectScaleAnimator : public wm::MonoBehaviour {
    WM_COMPONENT(ObjectScaleAnimator, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    glm::vec3 tempScale{1};
    float speed = 2, duration = 2;
    bool repeatable = false;
    float scaleMultiplyer = 1;
    glm::vec3 maxScale{1}, minScale{1};

    void Start() override;

private:
    wm::Coroutine Pulse();
    wm::Coroutine CalculateValues(glm::vec3 startPosition, glm::vec3 endPosition, float time);
};
