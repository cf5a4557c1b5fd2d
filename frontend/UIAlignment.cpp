/*
 * Applies a stored position and scale to a rectangle, chosen by device class. Start fetches the
 * rectangle and takes the class from DEVICE_RESULATION_ID, while SetChanges and UpdateChanges work
 * it out from the main camera's pixel size. ConfigOf turns the class into one of three configs,
 * which UpdateChanges writes and SetRectConfigs reads.
 */
#include "frontend/UIAlignment.h"

#include <algorithm>

#include "core/VariableConstants.h"
#include "engine/render/Camera.h"

WM_REGISTER_COMPONENT(UIAlignment)

void UIAlignment::BindMethods(wm::MethodTable& t) {
    t.Add("SetRectConfigs", &UIAlignment::SetRectConfigs);
    t.Add("UpdateChanges", &UIAlignment::UpdateChanges);
    t.Add("SetChanges", &UIAlignment::SetChanges);
    t.Add("UpdateValue", &UIAlignment::UpdateValue);
}

void UIAlignment::visit(wm::FieldVisitor& v) {
    v.field("rectTransform", rectTransform);
    v.field("iphoneRectConfig", iphoneRectConfig);
    v.field("iphoneMaxRectConfig", iphoneMaxRectConfig);
    v.field("ipadRectConfig", ipadRectConfig);
    v.field("m_canUpdateChanges", m_canUpdateChanges);
    v.field("m_SetChanges", m_SetChanges);
}

void UIAlignment::Start() {
    rectTransform = GetComponent<wm::RectTransform>();
    SetRectConfigs(VariableConstants::DEVICE_RESULATION_ID);
}

// Returns a reference, so UpdateChanges writes straight into the member. Any id other than 1 or 2
// gets the iphone config.
RectTransformOffset& UIAlignment::ConfigOf(int deviceTypeId) {
    if (deviceTypeId == 1) return iphoneMaxRectConfig;
    if (deviceTypeId == 2) return ipadRectConfig;
    return iphoneRectConfig;
}

void UIAlignment::SetRectConfigs(int deviceTypeId) {
    if (!rectTransform) return;
    // A rectangle stretched over its parent follows the parent on every device.
    if (rectTransform->anchorMin() == glm::vec2(0, 0) && rectTransform->anchorMax() == glm::vec2(1, 1)) return;
    const RectTransformOffset& config = ConfigOf(deviceTypeId);
    rectTransform->SetAnchoredPosition(config.positionOffset);
    rectTransform->transform()->SetLocalScale({config.scaleOffset.x, config.scaleOffset.y, 1});
}

// Divides the long side by the short one, so turning the screen changes nothing. 1920x1080 gives
// 1.78 and class 0, 2340x1080 gives 2.17 and class 1, 2048x1536 gives 1.33 and class 2; 2000x1000
// gives 2.0, which falls between the bands and ends as 0.
int UIAlignment::DeviceClassOf(int width, int height) {
    const int shortSide = std::min(width, height);
    // Keeps a zero-sized screen from dividing by zero.
    if (shortSide <= 0) return 0;
    const float r = static_cast<float>(std::max(width, height)) / static_cast<float>(shortSide);
    if (r > 1.7f && r < 1.8f) return 0;
    if (r > 2.1f && r < 2.2f) return 1;
    if (r > 1.3f && r < 1.4f) return 2;
    return 0;
}

int UIAlignment::CameraDeviceClass() const {
    const wm::Camera* camera = wm::Camera::main();
    return camera ? DeviceClassOf(camera->pixelWidth(), camera->pixelHeight()) : 0;
}

void UIAlignment::UpdateChanges() {
    if (!rectTransform) return;
    RectTransformOffset& config = ConfigOf(CameraDeviceClass());
    config.positionOffset = rectTransform->anchoredPosition();
    config.scaleOffset = rectTransform->transform()->localScale();
    // The size is only recorded; SetRectConfigs applies position and scale alone.
    const wm::Rect area = rectTransform->rect();
    config.widthHieght = {area.width, area.height};
}

void UIAlignment::SetChanges() { SetRectConfigs(CameraDeviceClass()); }

void UIAlignment::UpdateValue() {
    if (rectTransform) rectTransform->SetAnchoredPosition(rectTransform->anchoredPosition() + glm::vec2(20, 0));
}
