/*
 * Registers the dialog holder with the engine as a component.
 */
#include "core/GameOverDialogHandle.h"

WM_REGISTER_COMPONENT(GameOverDialogHandle)
