#include "frontend/SafeArea.h"

WM_REGISTER_COMPONENT(SafeArea)
