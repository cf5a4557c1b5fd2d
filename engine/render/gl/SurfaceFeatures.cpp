/*
 * Turns one draw's style, together with what the caller says of the scene and mesh, into shader
 * switches, and writes those switches out as a number and as #define text.
 */
#include "engine/render/gl/SurfaceFeatures.h"

namespace wm {

SurfaceFeatures SurfaceFeatures::Of(const DrawItem& item, bool sceneLit, bool flatFaces) {
    const SurfaceStyle& s = item.style;
    const bool picture = item.videoFrame >= 0;
    // `batched` is not decided here and keeps its default of false.
    SurfaceFeatures f;
    f.video = picture;
    f.outline = s.outline;
    f.textured = s.texture && !picture && !s.outline;
    f.masked = s.mask && !picture && !s.outline;
    f.lit = sceneLit && !s.outline;  // an outline keeps its colour all round
    f.lightAtCorners = f.lit && flatFaces;
    return f;
}

unsigned SurfaceFeatures::Key() const {
    // Each switch has a bit of its own, so different mixes cannot collide: textured and lit gives
    // 1 + 16 = 17.
    return (textured ? 1u : 0u) | (masked ? 2u : 0u) | (video ? 4u : 0u) | (outline ? 8u : 0u) | (lit ? 16u : 0u) |
           (lightAtCorners ? 32u : 0u) | (batched ? 64u : 0u);
}

std::string SurfaceFeatures::Defines() const {
    std::string text;
    const std::pair<bool, const char*> flags[] = {{textured, "TEXTURED"}, {masked, "MASKED"},
                                                  {video, "VIDEO"},       {outline, "OUTLINE"},
                                                  {lit, "LIT"},           {lightAtCorners, "LIGHT_AT_CORNERS"},
                                                  {batched, "BATCHED"}};
    for (const auto& [on, name] : flags)
        if (on) text += std::string("#define ") + name + "\n";
    return text;
}

}  // namespace wm
