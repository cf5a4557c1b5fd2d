#pragma once
// Nudges a rectangle per device class (tall phone, taller phone, tablet), as the splash
// classified the screen.

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"
#include "frontend/RectTransformOffset.h"

class UIAlignment : public wm::MonoBehaviour {
    WM_COMPONENT(UIAlignment, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::RectTransform> rectTransform;
    RectTransformOffset iphoneRectConfig, iphoneMaxRectConfig, ipadRectConfig;
    bool m_canUpdateChanges = false, m_SetChanges = false;

    void Start() override;
    void SetRectConfigs(int deviceTypeId);
    // Authoring: record the rectangle as it stands into the camera's device class, apply it, nudge it.
    void UpdateChanges();
    void SetChanges();
    void UpdateValue();

    // The device class of a screen this wide and high: 0 for about 16:9 and anything unknown,
    // 1 for about 19.5:9, 2 for about 4:3.
    static int DeviceClassOf(int width, int height);

private:
    RectTransformOffset& ConfigOf(int deviceTypeId);
    int CameraDeviceClass() const;
};
