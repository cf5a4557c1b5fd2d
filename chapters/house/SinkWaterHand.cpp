/*
 * Only registers the component, which overrides no trigger callback.
 */
#include "chapters/house/SinkWaterHand.h"

WM_REGISTER_COMPONENT(SinkWaterHand)
