/*
 * Registers the component and hands its trail list to field visitors.
 */
#include "player/FootSteps.h"

#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(FootSteps)

void FootSteps::visit(wm::FieldVisitor& v) { v.field("levelPaths", levelPaths); }
