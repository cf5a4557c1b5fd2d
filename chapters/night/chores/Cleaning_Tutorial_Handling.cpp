/*
 * Registers the hint's component, whose pointer-up handler is empty.
 */
#include "chapters/night/chores/Cleaning_Tutorial_Handling.h"

WM_REGISTER_COMPONENT(Cleaning_Tutorial_Handling)
