/*
 * Registers a marker component that has no behaviour of its own.
 */
#include "minigames/arcade/runner/CollectiblesCatcher.h"

namespace RunnerGame {
WM_REGISTER_COMPONENT(CollectiblesCatcher)
}
