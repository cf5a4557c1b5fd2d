/*
 * Registers the holder of the scene's shared objects and hands its four fields to the visitor by
 * name.
 */
#include "minigames/arcade/stacking/ReferenceManager.h"

namespace DiaperGame {

WM_REGISTER_COMPONENT(ReferenceManager)

void ReferenceManager::visit(wm::FieldVisitor& v) {
    v.field("particlesTransform", particlesTransform);
    v.field("moneyParticles", moneyParticles);
    v.field("maximumAlert", maximumAlert);
    v.field("itemScales", itemScales);
}

}  // namespace DiaperGame
