#pragma once
// A rim around a text's letters in its own colour, drawn beneath them: a text over the 3-D
// world stays readable on any background, and the UI check judges it against its rim.

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace wm {

class Outline final : public Behaviour {
    WM_COMPONENT(Outline, Behaviour)
public:
    Color effectColor{0, 0, 0, 1};
    glm::vec2 effectDistance{2, -2};  // canvas units; the rim is drawn at ± each axis

    void visit(FieldVisitor& v) override;
};

}  // namespace wm
