#pragma once
// Glides the hands camera to a chore's preset pose and back to rest.

#include <vector>

#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "player/HandCamTransform.h"
#include "player/HandCameraSettingType.h"

namespace wm {
class GameObject;
}

class HandCameraSettings : public Singleton<HandCameraSettings> {
    WM_COMPONENT(HandCameraSettings, Singleton<HandCameraSettings>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    // Out-of-range ids are ignored.
    void SetHandCameraTransform(int id);
    void SetHandCameraTransform(HandCameraSettingType type) { SetHandCameraTransform(static_cast<int>(type)); }
    // Back to preset 0 after 0.2 s.
    void SetHandCameraDefaultTransform();
    void SetHandCameraDefaultTransformDelay();

    std::vector<HandCamTransform> handCameraTransforms;
    wm::Ref<wm::GameObject> weaponCamera;

private:
    void GlideTo(int id, bool literalTurn);
};
