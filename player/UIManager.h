#pragma once
// Keeps the main camera's far clip distance, so a store overlay can shorten it and the
// scene's own value can be put back.

#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace wm {
class GameObject;
}

class UIManager : public Singleton<UIManager> {
    WM_COMPONENT(UIManager, Singleton<UIManager>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void ChangeCameraFarValue(float val);

    wm::Ref<wm::GameObject> mainCamera;
    static inline float previous_cam_far_val = 1000;
};
