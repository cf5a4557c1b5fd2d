#pragma once
// Tints the emissive light of renderers from two sliders: one picks a colour between
// `color_1` and `color_2`, the other its brightness (up to 10).

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Slider.h"
#include "player/GI_Object.h"

class ColorChanger : public wm::MonoBehaviour {
    WM_COMPONENT(ColorChanger, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Slider> _Brigness_control, _Color_control;
    float value_color = 0, value_brightness = 0;
    wm::Color color_1, color_2;
    std::vector<GI_Object> __renderers;

    static constexpr float kMaxBrightness = 10;

    void Start() override;
    void OnBrigtness_Change();
    void OnColor_Change();
    void OnColor_Change(float color, float brightness);
    void ChangeColor(wm::Renderer* rend, float color, float brightness);
    // The emissive colour for a slider position (clamped to 0..1) and a brightness.
    wm::Color Emission(float color, float brightness) const;
};
