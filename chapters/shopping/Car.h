#pragma once
// Marks an object as one of the family's cars; it does nothing itself.

#include "engine/core/MonoBehaviour.h"

class Car : public wm::MonoBehaviour {
    WM_COMPONENT(Car, wm::MonoBehaviour)
};
