#pragma once
// An on-screen indicator for a target in the scene: while its object is active, the HUD
// marks the object's world position on screen, or the nearest screen edge toward it when
// it is off screen or behind the camera.

#include <string>

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"

namespace wm {

class HudIndicator : public MonoBehaviour {
    WM_COMPONENT(HudIndicator, MonoBehaviour)
public:
    Color color{1, 0.85f, 0.1f, 1};
    float radius = 14;  // pixels
    std::string label;
    bool showOffScreen = true;  // keep a mark on the edge while the target is out of view

    void visit(FieldVisitor& v) override;
};

}  // namespace wm
