#pragma once
// Lays its vertical group out again as soon as it is shown, so rows added while hidden line up.

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/VerticalLayoutGroup.h"

class RefreshVerticalLayout : public wm::MonoBehaviour {
    WM_COMPONENT(RefreshVerticalLayout, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("verticalLayout", verticalLayout); }

    wm::Ref<wm::VerticalLayoutGroup> verticalLayout;

    void OnEnable() override;
};
