#pragma once
// The helping hand of a drag game: a hand on the screen glides from where one object shows to
// where another does, at a steady pace, then jumps back and goes again until it is hidden.

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"
#include "minigames/arcade/dragsort/DragGlide.h"

class ExampleClass : public wm::MonoBehaviour {
    WM_COMPONENT(ExampleClass, wm::MonoBehaviour)
public:
    static constexpr float kSpeed = 350;  // pixels a second

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> startPos, targetPos;
    wm::Ref<wm::GameObject> Cam;
    glm::vec3 startScreenPos{0}, screenPos{0};
    DragGlide glide{kSpeed};
    float startTime = 0;

    // The caller sets the two objects (and the camera, when the scene has not) and shows the hand.
    void StartTutorial();

private:
    wm::Coroutine RepositionIt(glm::vec3 from, glm::vec3 to);
};
