#pragma once
// The close-up camera of the first aid: glides from the player's camera to its own place in
// twenty frames, then the bandage button shows.

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"

class CutScenceCamera : public wm::MonoBehaviour {
    WM_COMPONENT(CutScenceCamera, wm::MonoBehaviour)
public:
    static constexpr float kStep = 0.055f;  // of the glide, per frame

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Update() override;
    void EnableDogInjureCam();
    void EnableBandageButtion();

    glm::vec3 startPos{0}, endPos{0};
    float counter = 0;
    bool lerpCheck = false;
    glm::vec3 camCrouchPos{0};
};
