#include "frontend/TaskListManager.h"

WM_REGISTER_COMPONENT(TaskListManager)
