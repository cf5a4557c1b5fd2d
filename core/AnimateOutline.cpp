/*
 * OnEnable extends the renderer's material list and picks the two materials to animate, then
 * starts a coroutine that calls Step at a fixed interval. Step moves a counter up and down between
 * 0 and 10 and turns it into outline width and glow strength. OnDisable stops the coroutine before
 * it takes the materials away. The counter and its direction are not reset, so a later enable goes
 * on from where the pulse stopped.
 */
#include "core/AnimateOutline.h"

#include <algorithm>

#include "engine/core/Log.h"

WM_REGISTER_COMPONENT(AnimateOutline)

namespace {
constexpr float kFirstWait = 0.5f;
constexpr int kTop = 10;  // the pulse runs 0..10 and back
}  // namespace

void AnimateOutline::visit(wm::FieldVisitor& v) {
    v.field("useGlow", useGlow);
    v.field("glowMaterial", glowMaterial);
    v.field("GlowColor", GlowColor);
    v.field("GlowEmissionColor", GlowEmissionColor);
    v.field("persent", persent);
    v.field("useOut", useOut);
    v.field("outLineColor", outLineColor);
    v.field("outlineFillMaterial", outlineFillMaterial);
    v.field("outlineMaskMaterial", outlineMaskMaterial);
    v.field("time", time);
    v.field("MaxOutLineWidth", MaxOutLineWidth);
    v.field("speed", speed);
}

std::shared_ptr<wm::Material> AnimateOutline::CopyOf(const std::shared_ptr<wm::Material>& templ) {
    return templ ? wm::Material::InstanceOf(*templ) : std::make_shared<wm::Material>("Outline");
}

void AnimateOutline::OnEnable() {
    wm::Renderer* r = renderer();
    if (r) {
        auto list = r->sharedMaterials();
        // Copies are added only to a list of one, so a renderer that already carries its own glow
        // and outline materials is pulsed on those.
        if (list.size() == 1) {
            g = CopyOf(glowMaterial);
            om = CopyOf(outlineMaskMaterial);
            o = CopyOf(outlineFillMaterial);
            // The order matters: behind the original at 0, the glow lands at 1, the mask at 2 and
            // the fill at 3, and the code below picks 1 and 3 by position.
            list.insert(list.end(), {g, om, o});
            r->SetSharedMaterials(list);
        }
        if (r->sharedMaterials().size() > 3) {
            glow = r->sharedMaterials()[1];
            OutLine = r->sharedMaterials()[3];
        }
    }
    if (!glow || !OutLine) wm::Log::Info("AnimateOutline: the renderer has no glow and outline materials to pulse");
    StartCoroutine(Pulse());
}

void AnimateOutline::OnDisable() {
    StopAllCoroutines();
    wm::Renderer* r = renderer();
    if (!r) return;
    // Only what this component added goes; the renderer's own materials stay.
    auto list = r->sharedMaterials();
    // The null test keeps empty slots of the renderer: when nothing was added, g, o and om are
    // null and would match them.
    std::erase_if(list, [this](const auto& m) { return m && (m == g || m == o || m == om); });
    r->SetSharedMaterials(list);
    g = o = om = nullptr;
    glow = OutLine = nullptr;
}

wm::Coroutine AnimateOutline::Pulse() {
    co_await wm::WaitForSeconds{kFirstWait};
    co_await wm::NextFrame{};
    for (;;) {
        Step();
        co_await wm::WaitForSeconds{time};
    }
}

void AnimateOutline::Step() {
    innerspeed = static_cast<float>(MaxOutLineWidth) / 10;
    // The turn is decided before the move, so num stays within 0..10: at 10 it goes to 9, at 0 to
    // 1. A full cycle is 20 steps, about 1 s at the default 0.05 s a step.
    if (num >= kTop) Increse = false;
    if (num < 1) Increse = true;
    num += Increse ? 1 : -1;
    if (useOut && OutLine) {
        OutLine->SetColor("_OutlineColor", outLineColor);
        // With the defaults innerspeed is 0.8, so the width peaks at 1 * 0.8 * 10 = 8, which is
        // MaxOutLineWidth.
        OutLine->SetFloat("_OutlineWidth", speed * innerspeed * static_cast<float>(num));
    }
    if (useGlow && glow) {
        const float level = speed * static_cast<float>(num) * 0.1f;
        glow->SetColor("_Color", {GlowColor.r, GlowColor.g, GlowColor.b, level * persent});
        glow->SetColor("_EmissionColor", {GlowEmissionColor.r, GlowEmissionColor.g, GlowEmissionColor.b, level});
    }
}
