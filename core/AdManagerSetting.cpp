/*
 * Registers the marker component, which adds no behaviour of its own.
 */
#include "core/AdManagerSetting.h"

WM_REGISTER_COMPONENT(AdManagerSetting)
