/*
 * Registers the component and exposes its used-up flag to field visitors.
 */
#include "minigames/arcade/stacking/Target.h"

#include "engine/core/FieldVisitor.h"

namespace DiaperGame {

WM_REGISTER_COMPONENT(Target)

void Target::visit(wm::FieldVisitor& v) { v.field("hasCheckedOut", hasCheckedOut); }

}  // namespace DiaperGame
