/*
 * Registers the component; its field and visitor sit in the class.
 */
#include "minigames/throw/RemoveBlocker.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(RemoveBlocker)

}  // namespace ThrowGame
