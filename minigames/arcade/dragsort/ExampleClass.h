#pragma once
// The helping hand of a drag-and-sort game: its object is put at the start object's screen point
// and slides toward the target's, as the game's camera sees them.

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"

class ExampleClass : public wm::MonoBehaviour {
    WM_COMPONENT(ExampleClass, wm::MonoBehaviour)
public:
    static constexpr float kSlideTime = 1;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Update() override;

    wm::Ref<wm::GameObject> Cam, startPos, targetPos;

    void StartTutorial();

private:
    glm::vec3 from_{0}, to_{0};
    float elapsed_ = -1;  // below zero while the hand stands still
};
