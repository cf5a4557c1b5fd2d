/*
 * Turns two slider positions into one emissive colour and writes it to the material of each listed
 * renderer. A slider callback stores its own new value in value_color or value_brightness and
 * passes both on, so moving one slider keeps the other's last setting. Both start at 0, so the
 * emission is black until a brightness has been read.
 */
#include "player/ColorChanger.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

WM_REGISTER_COMPONENT(ColorChanger)

void ColorChanger::BindMethods(wm::MethodTable& t) {
    t.Add("OnBrigtness_Change", &ColorChanger::OnBrigtness_Change);
    // OnColor_Change is overloaded, so a direct call picks the form without parameters and the
    // event's argument is dropped.
    t.AddRaw("OnColor_Change", [](wm::Component* c, const wm::Arg&) {
        static_cast<ColorChanger*>(c)->OnColor_Change();
        return true;
    });
}

void ColorChanger::visit(wm::FieldVisitor& v) {
    v.field("_Brigness_control", _Brigness_control);
    v.field("_Color_control", _Color_control);
    v.field("color_1", color_1);
    v.field("color_2", color_2);
    v.field("__renderers", __renderers);
}

void ColorChanger::Start() {
    if (_Brigness_control) _Brigness_control->maxValue = kMaxBrightness;
}

void ColorChanger::OnBrigtness_Change() {
    if (_Brigness_control) value_brightness = _Brigness_control->value();
    OnColor_Change(value_color, value_brightness);
}

void ColorChanger::OnColor_Change() {
    if (_Color_control) value_color = _Color_control->value();
    OnColor_Change(value_color, value_brightness);
}

wm::Color ColorChanger::Emission(float color, float brightness) const {
    const float t = std::clamp(color, 0.0f, 1.0f);
    // Brightness is not clamped: at t 0.25 a channel going from 0 to 0.8 mixes to 0.2, and
    // brightness 10 makes it 2. Alpha is scaled the same way.
    auto mix = [&](float a, float b) { return (a + (b - a) * t) * brightness; };
    return {mix(color_1.r, color_2.r), mix(color_1.g, color_2.g), mix(color_1.b, color_2.b), mix(color_1.a, color_2.a)};
}

void ColorChanger::OnColor_Change(float color, float brightness) {
    wm::Resources::UnloadUnusedAssets();
    std::ostringstream line;
    line << "color_val:" << color << ",, brightness:" << brightness;
    wm::Log::Info(line.str());
    for (const GI_Object& record : __renderers) ChangeColor(record._renderer.get(), color, brightness);
}

void ColorChanger::ChangeColor(wm::Renderer* rend, float color, float brightness) {
    if (!rend) return;
    if (auto m = rend->material()) m->SetColor("_EmissionColor", Emission(color, brightness));
}
