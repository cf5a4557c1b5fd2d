/*
 * Registers the marker component; its drawing settings live in the header.
 */
#include "core/HNSPGizmoDrawer.h"

WM_REGISTER_COMPONENT(HNSPGizmoDrawer)
