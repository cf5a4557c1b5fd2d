#pragma once
// Pulses the alpha of the one glow material between 0 and 0.75, so every glowing object of
// the scene pulses in step.

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/Material.h"

class OutlineAnimation2 : public wm::MonoBehaviour {
    WM_COMPONENT(OutlineAnimation2, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<wm::Material> GlowMaterial;
    float Speed = 1;
    float IsInvert = 1;  // +1 while the alpha rises, -1 while it falls
    wm::Color this_color = wm::Color::Clear();

private:
    wm::Coroutine Pulse();
    wm::CoroutineId pulse_{};
    bool pulsing_ = false;
};
