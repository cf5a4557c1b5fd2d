/*
 * Registers BossHere with the engine; the header holds the rest.
 */
#include "minigames/throw/BossHere.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(BossHere)

}  // namespace ThrowGame
