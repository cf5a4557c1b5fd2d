/*
 * Registers the marker component, which adds nothing to its Singleton base.
 */
#include "core/LevelsData.h"

WM_REGISTER_COMPONENT(LevelsData)
