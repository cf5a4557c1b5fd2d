#pragma once
// The rig's camera control on the main camera: first or third person, and the hands object
// it carries.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "player/rig/HandsObject.h"

class CameraControl : public wm::MonoBehaviour {
    WM_COMPONENT(CameraControl, wm::MonoBehaviour)
public:
    bool thirdPersonActive = false;
    float zoomDistance = 0;
    float currentDistance = 0;
    wm::Ref<HandsObject> weaponObj;

    void visit(wm::FieldVisitor& v) override;
};
