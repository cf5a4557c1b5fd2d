#include "engine/render/gl/SurfaceStyle.h"

namespace wm {

namespace {
constexpr float kOpaque = 0.999f;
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
