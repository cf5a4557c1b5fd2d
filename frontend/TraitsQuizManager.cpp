#include "frontend/TraitsQuizManager.h"

WM_REGISTER_COMPONENT(TraitsQuizManager)
