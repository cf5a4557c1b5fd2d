#include "frontend/StorePanel.h"

WM_REGISTER_COMPONENT(StorePanel)
