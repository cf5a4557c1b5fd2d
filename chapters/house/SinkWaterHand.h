#pragma once
// A trigger on the sink that only looks at who comes and goes.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class SinkWaterHand : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(SinkWaterHand, wm::MonoBehaviour)
};
