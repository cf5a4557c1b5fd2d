/*
 * Registers CanvasLookAt; Start, in the header, fetches the camera once.
 */
#include "minigames/throw/CanvasLookAt.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(CanvasLookAt)

}  // namespace ThrowGame
