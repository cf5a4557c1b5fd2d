/*
 * Only registers the component; the class adds no behaviour of its own.
 */
#include "chapters/shopping/Car.h"

WM_REGISTER_COMPONENT(Car)
