#pragma once
// On a full-screen panel: the gameplay banner hides while the panel is up.

#include "engine/core/MonoBehaviour.h"

class PanelToggler : public wm::MonoBehaviour {
    WM_COMPONENT(PanelToggler, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("IsShowOnDisable", IsShowOnDisable); }

    bool IsShowOnDisable = true;

    void OnEnable() override;
    void OnDisable() override;
};
