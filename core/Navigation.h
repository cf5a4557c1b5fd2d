#pragma once
// A pointer that faces a target: every physics step its holder turns toward the target.

#include "engine/core/MonoBehaviour.h"

class Navigation : public wm::MonoBehaviour {
    WM_COMPONENT(Navigation, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Transform> NavigationPointerHolder;
    bool isNavigationPointer = false;
    wm::Ref<wm::Transform> navigatePointerTarget;

    void FixedUpdate() override;
    void NavigatePointer();
};
