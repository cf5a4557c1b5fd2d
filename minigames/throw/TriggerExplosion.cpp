/*
 * Registers the component, whose only data is the explosionPoint reference.
 */
#include "minigames/throw/TriggerExplosion.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(TriggerExplosion)

}  // namespace ThrowGame
