#pragma once
// The masks of the cleanable surfaces, one per surface, all of one size: each starts dirty
// and becomes the "_MainTex" of its surface's material.

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/AlphaTexture.h"
#include "engine/render/Renderer.h"

class ResetMask : public wm::MonoBehaviour {
    WM_COMPONENT(ResetMask, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    std::vector<wm::Ref<wm::Renderer>> surfaces;
    int maskSize = 512;  // texels a side
    std::vector<std::shared_ptr<wm::AlphaTexture>> Mask;

    static inline ResetMask* Instance = nullptr;
    // No visible effect.
    void Reset() {}
};
