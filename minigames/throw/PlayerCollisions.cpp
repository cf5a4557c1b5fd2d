/*
 * Registers the component; its trigger handler is empty in the class.
 */
#include "minigames/throw/PlayerCollisions.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(PlayerCollisions)

}  // namespace ThrowGame
