#include "engine/render/gl/SurfaceStyle.h"

namespace wm {

namespace {
constexpr float kOpaque = 0.999f;
const Color kGrime{0.36f, 0.29f, 0.2f, 1};

// A cleanable surface draws its colour texture, blended with its dirt by the mask.
void TakeMask(const Material& m, SurfaceStyle& s) {
    auto colour = m.textures().find("_ColorTex");
    if (colour == m.textures().end()) return;
    s.mask = std::dynamic_pointer_cast<AlphaTexture>(s.texture);
    s.texture = colour->second.texture;
    s.dirtColor = m.colors().contains("_DirtColor") ? m.GetColor("_DirtColor") : kGrime;
}
}

SurfaceStyle SurfaceStyle::Of(const Material& m) {
    SurfaceStyle s;
    if (m.colors().contains("_OutlineColor")) {
        // An outline material draws only its rim, in its outline colour.
        s.outline = true;
        s.color = m.GetColor("_OutlineColor");
        s.outlineWidth = m.floats().contains("_OutlineWidth") ? m.GetFloat("_OutlineWidth") : 0;
        s.transparent = s.color.a < kOpaque;
        s.visible = s.outlineWidth > 0 && s.color.a > 0;
        return s;
    }
    s.color = m.color();
    if (auto slot = m.textures().find("_MainTex"); slot != m.textures().end()) {
        s.texture = slot->second.texture;
        s.textureOffset = slot->second.offset;
        s.textureScale = slot->second.scale;
    }
    TakeMask(m, s);
    if (m.colors().contains("_EmissionColor")) {
        // The alpha of the emission is its strength: a pulsing glow fades it in and out.
        const Color e = m.GetColor("_EmissionColor");
        s.emission = glm::vec3(e.r, e.g, e.b) * e.a;
    }
    s.transparent = s.color.a < kOpaque;
    s.visible = s.color.a > 0 || s.emission != glm::vec3(0);
    return s;
}

}  // namespace wm
