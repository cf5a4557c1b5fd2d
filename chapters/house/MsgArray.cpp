#include "chapters/house/MsgArray.h"

WM_REGISTER_COMPONENT(MsgArray)
