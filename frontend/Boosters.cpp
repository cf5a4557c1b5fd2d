// The kinds of booster and the event manager that asks for them, registered for scene files.

#include "frontend/EventBasedBooster.h"
#include "frontend/GameEventManager.h"
#include "frontend/TimeBasedBooster.h"

WM_REGISTER_COMPONENT(TimeBasedBooster)
WM_REGISTER_COMPONENT(EventBasedBooster)
WM_REGISTER_COMPONENT(GameEventManager)
