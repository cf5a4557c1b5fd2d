/*
 * Records the camera's far clip distance at start in a static, then lets callers change the live
 * distance without touching the record.
 */
#include "player/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Camera.h"

WM_REGISTER_COMPONENT(UIManager)

namespace {
// The static outlives the component, so the reset returns it to its initial 1000.
const bool resetFarValue = wm::StaticReset::Add("UIManager", [] { UIManager::previous_cam_far_val = 1000; });
}

void UIManager::BindMethods(wm::MethodTable& t) { t.Add("ChangeCameraFarValue", &UIManager::ChangeCameraFarValue); }

void UIManager::visit(wm::FieldVisitor& v) { v.field("mainCamera", mainCamera); }

void UIManager::Start() {
    Singleton::Start();
    if (!mainCamera) return;
    // Read just once, so a later shortened distance cannot replace the recorded one.
    if (auto* cam = mainCamera->GetComponent<wm::Camera>()) previous_cam_far_val = cam->farClipPlane;
}

void UIManager::ChangeCameraFarValue(float val) {
    if (!mainCamera) return;
    if (auto* cam = mainCamera->GetComponent<wm::Camera>()) cam->farClipPlane = val;
}
