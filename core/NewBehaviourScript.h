#pragma once
// An empty scene script some scene objects carry.

#include "engine/core/MonoBehaviour.h"

class NewBehaviourScript : public wm::MonoBehaviour {
    WM_COMPONENT(NewBehaviourScript, wm::MonoBehaviour)
};
