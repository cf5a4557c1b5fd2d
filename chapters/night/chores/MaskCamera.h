#pragma once
// The stamper: each frame the brush rests on the cleanable surface, it raises the mask to
// clean over a square centred on the touched texture coordinate, 256 / `holeSize` of the mask
// wide; it can also make the whole mask dirty or clean at once.

#include <optional>

#include <glm/vec2.hpp>

#include "chapters/night/chores/Eraser.h"
#include "engine/core/MonoBehaviour.h"

class MaskCamera : public wm::MonoBehaviour {
    WM_COMPONENT(MaskCamera, wm::MonoBehaviour)
public:
    static constexpr float kStampTexels = 256;
    static constexpr uint8_t kClean = 255;

    static void BindMethods(wm::MethodTable& t);
    void Awake() override;
    void LateUpdate() override;

    wm::Ref<Eraser> EraserData;
    bool firstFrame = true;
    bool Clean_All_Texture = false;
    float holeSize = 0;
    std::optional<glm::vec2> holepos;

    void RestMask() { firstFrame = true; }
    void Clean_All() { Clean_All_Texture = true; }
    // One stamp into `mask` at texture coordinate `uv`, `holeSize` = brush size × colour width.
    static void Stamp(wm::AlphaTexture& mask, glm::vec2 uv, float holeSize);

private:
    wm::AlphaTexture* Target() const;
};
