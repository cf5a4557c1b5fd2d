#include "chapters/house/ReferenceManager.h"

WM_REGISTER_COMPONENT(ReferenceManager)
