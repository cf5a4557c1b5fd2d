#pragma once
// What one material makes of a surface when drawn: its colour and texture, whether it
// blends, the light it gives off, and whether it is an outline shell around the mesh.
// Glow and outline materials pulse because the game changes these properties over time.
// A material with a "_ColorTex" is a cleanable surface: its "_MainTex" is an alpha mask,
// and the surface shows "_ColorTex" where the mask is 1 and "_DirtColor" where it is 0.

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/AlphaTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace wm {

struct SurfaceStyle {
    Color color = Color::White();
    std::shared_ptr<Texture> texture;
    glm::vec2 textureOffset{0}, textureScale{1};
    glm::vec3 emission{0};      // added to the lit colour
    bool transparent = false;   // blended over what is behind
    bool outline = false;       // drawn as a shell grown out along the normals
    float outlineWidth = 0;     // pixels of the shell's rim
    std::shared_ptr<AlphaTexture> mask;  // clean where 1, dirty where 0
    Color dirtColor = Color::White();
    bool visible = true;        // an outline of width 0, or a fully clear surface, draws nothing

    static SurfaceStyle Of(const Material& material);
};

}  // namespace wm
