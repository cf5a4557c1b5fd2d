/*
 * Registers the component; its rewind and field visit are inline in the class.
 */
#include "player/Dialog_System_Manager.h"

WM_REGISTER_COMPONENT(Dialog_System_Manager)
