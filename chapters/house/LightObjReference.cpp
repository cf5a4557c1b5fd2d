/*
 * Registers the slot counter, which starts one below the first slot.
 */
#include "chapters/house/LightObjReference.h"

WM_REGISTER_COMPONENT(LightObjReference)
