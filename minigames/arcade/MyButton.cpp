/*
 * Registers the button type under its own name; its behaviour is inherited unchanged.
 */
#include "minigames/arcade/MyButton.h"

WM_REGISTER_COMPONENT(MyButton)
