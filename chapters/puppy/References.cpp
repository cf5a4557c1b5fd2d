#include "chapters/puppy/References.h"

#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(References)

void References::visit(wm::FieldVisitor& v) { v.field("fpsCamera", fpsCamera); }
