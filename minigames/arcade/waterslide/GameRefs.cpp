/*
 * Registers the component and lets the field visitor reach its one reference, the race's
 * controller.
 */
#include "minigames/arcade/waterslide/GameRefs.h"

#include "engine/core/FieldVisitor.h"
#include "minigames/arcade/waterslide/GameController.h"

namespace WaterSlide {

WM_REGISTER_COMPONENT(GameRefs)

void GameRefs::visit(wm::FieldVisitor& v) { v.field("gameController", gameController); }

}  // namespace WaterSlide
