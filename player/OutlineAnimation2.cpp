/*
 * Moves a glow material's alpha up and down, a little each frame, for as long as the component is
 * enabled. OnEnable starts the coroutine only if there is a material, which is why Pulse can use
 * it unchecked.
 */
#include "player/OutlineAnimation2.h"

#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(OutlineAnimation2)

namespace {
constexpr float kTopAlpha = 0.75f;
}

void OutlineAnimation2::visit(wm::FieldVisitor& v) {
    v.field("GlowMaterial", GlowMaterial);
    v.field("Speed", Speed);
    v.field("IsInvert", IsInvert);
}

void OutlineAnimation2::OnEnable() {
    if (!GlowMaterial) return;
    this_color = GlowMaterial->GetColor("_Color");
    this_color.a = 0;
    pulse_ = StartCoroutine(Pulse());
    pulsing_ = true;
}

void OutlineAnimation2::OnDisable() {
    if (pulsing_) StopCoroutine(pulse_);
    pulsing_ = false;
}

// The alpha is not clamped: it may pass a bound by one frame's step before turning.
wm::Coroutine OutlineAnimation2::Pulse() {
    co_await wm::WaitForSeconds{0.5f};
    while (true) {
        co_await wm::WaitForEndOfFrame{};
        wm::Color color = GlowMaterial->GetColor("_Color");
        // At Speed 1 the climb from 0 to 0.75 takes 0.75 seconds.
        color.a += wm::Time::deltaTime() * Speed * IsInvert;
        // The direction is set, not flipped, so an alpha still outside a bound on the next frame
        // keeps heading back.
        if (color.a <= 0) IsInvert = 1;
        if (color.a >= kTopAlpha) IsInvert = -1;
        GlowMaterial->SetColor("_Color", color);
    }
}
