/*
 * Registers the component, which adds no behaviour of its own.
 */
#include "chapters/night/MapComponetHandler.h"

WM_REGISTER_COMPONENT(MapComponetHandler)
