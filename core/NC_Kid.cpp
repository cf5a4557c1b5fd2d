/*
 * Registers the night kid, whose behaviour is all inherited from Kid.
 */
#include "core/NC_Kid.h"

WM_REGISTER_COMPONENT(NC_Kid)
