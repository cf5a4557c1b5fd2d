#pragma once
// A pulsing outline and glow on a 3-D object: on a renderer of one material it adds copies
// of the glow, outline-mask and outline-fill templates, pulses the outline width and the
// glow's alpha while enabled, and takes exactly those copies away again when disabled.

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

class AnimateOutline : public wm::MonoBehaviour {
    WM_COMPONENT(AnimateOutline, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    bool useGlow = true;
    std::shared_ptr<wm::Material> glowMaterial;
    wm::Color GlowColor{0, 1, 0, 1};
    wm::Color GlowEmissionColor{0, 1, 0, 1};
    float persent = 0.5f;
    bool useOut = true;
    wm::Color outLineColor{0, 1, 0, 1};
    std::shared_ptr<wm::Material> outlineFillMaterial, outlineMaskMaterial;
    float time = 0.05f;  // seconds between pulse steps
    int MaxOutLineWidth = 8;
    float speed = 1;
    std::shared_ptr<wm::Material> glow, OutLine;  // the renderer's materials being pulsed
    std::shared_ptr<wm::Material> g, o, om;       // the copies this component added
    float innerspeed = 0;
    bool Increse = true;
    int num = 0;

    void OnEnable() override;
    void OnDisable() override;
    // One pulse step: the width and alphas for the next value of `num`.
    void Step();

private:
    wm::Coroutine Pulse();
    wm::Renderer* renderer() const { return GetComponent<wm::Renderer>(); }
    static std::shared_ptr<wm::Material> CopyOf(const std::shared_ptr<wm::Material>& templ);
};
