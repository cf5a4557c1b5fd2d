#pragma once
// A light in the scene: its kind, colour, intensity, reach and shadows.

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace wm {

enum class LightType { Spot, Directional, Point };
enum class LightShadows { None, Hard, Soft };

class Light final : public Behaviour {
    WM_COMPONENT(Light, Behaviour)
public:
    void visit(FieldVisitor& v) override {
        v.field("type", type);
        v.field("color", color);
        v.field("intensity", intensity);
        v.field("range", range);
        v.field("spotAngle", spotAngle);
        v.field("shadows", shadows);
        v.field("cullingMask", cullingMask);
    }

    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;      // point and spot lights, metres
    float spotAngle = 30;  // degrees
    LightShadows shadows = LightShadows::None;
    int cullingMask = -1;
};

}  // namespace wm
