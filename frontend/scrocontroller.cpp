#include "frontend/scrocontroller.h"

WM_REGISTER_COMPONENT(scrocontroller)
