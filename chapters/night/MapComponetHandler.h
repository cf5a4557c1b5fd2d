#pragma once
// The mini-map's component: it waits out the map's first frames at start and changes nothing.

#include "engine/core/MonoBehaviour.h"

class MapComponetHandler : public wm::MonoBehaviour {
    WM_COMPONENT(MapComponetHandler, wm::MonoBehaviour)
};
