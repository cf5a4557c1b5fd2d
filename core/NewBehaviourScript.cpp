/*
 * Registers a component that has no fields or behaviour of its own.
 */
#include "core/NewBehaviourScript.h"

WM_REGISTER_COMPONENT(NewBehaviourScript)
