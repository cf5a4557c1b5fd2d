#include "frontend/year.h"

WM_REGISTER_COMPONENT(year)
