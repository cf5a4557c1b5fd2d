/*
 * Registers the marker component EnemiesHere, which adds no behaviour of its own.
 */
#include "minigames/throw/EnemiesHere.h"

namespace ThrowGame {
WM_REGISTER_COMPONENT(EnemiesHere)
}
