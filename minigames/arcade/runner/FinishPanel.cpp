/*
 * Registers a marker component that has no behaviour of its own.
 */
#include "minigames/arcade/runner/FinishPanel.h"

namespace RunnerGame {
WM_REGISTER_COMPONENT(FinishPanel)
}
