#pragma once
// Places its rectangle by the screen's orientation: one anchored position and size for a
// screen taller than wide, another for a wide one, where the controls of the tall layout
// leave no room.

#include <glm/glm.hpp>

#include "engine/core/MonoBehaviour.h"

class OrientationPlacement : public wm::MonoBehaviour {
    WM_COMPONENT(OrientationPlacement, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    glm::vec2 portraitPosition{0, 0}, portraitSize{0, 0};
    glm::vec2 landscapePosition{0, 0}, landscapeSize{0, 0};

    // A window turned or resized since the last frame moves it.
    void Update() override;
};
