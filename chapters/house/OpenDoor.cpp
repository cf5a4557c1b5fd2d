#include "chapters/house/OpenDoor.h"

#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(OpenDoor)

void OpenDoor::Start() { _animator = gameObject()->GetComponent<wm::Animator>(); }
