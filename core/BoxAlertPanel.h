#pragma once
// The mystery-box alert: its get-keys button works only while a rewarded ad is ready, and it
// has the store prepare the box's preview when it opens.

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"

class BoxAlertPanel : public wm::MonoBehaviour {
    WM_COMPONENT(BoxAlertPanel, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("btnGetKeys", btnGetKeys); }

    wm::Ref<wm::Button> btnGetKeys;

    void OnEnable() override;
};
