#pragma once
// A marker for the scene editor: a filled sphere at its object. It does nothing in the game.

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"

class HNSPGizmoDrawer : public wm::MonoBehaviour {
    WM_COMPONENT(HNSPGizmoDrawer, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override {
        v.field("radius", radius);
        v.field("color", color);
    }

    float radius = 0.1f;
    wm::Color color{0, 1, 0, 1};
};
