/*
 * Holds GLSL text that is put together at run time, with defines deciding which inputs, uniforms
 * and steps a surface program has. LIGHT_AT_CORNERS needs LIT beside it, because LightFor exists
 * only under LIT. Both stages must be built with the same defines, or their varyings would not
 * match. The coloured pair carries its own version line and takes no defines.
 */
#pragma once
// The sources of the scene's shaders: lit or flat surfaces with outlines (and dirt by a mask), and coloured
// vertices for ribbons, quads and stand-in pictures.

namespace wm::shaders {

// The surface shaders start with the version line, then the defines of a SurfaceFeatures
// mix, then the lighting both stages may use.
inline constexpr const char* kVersion = "#version 330 core\n";

// Expects a normal of length 1. The light direction is the way the light travels, so it is
// negated, and a face turned away from it gets ambient light alone. With three ambient colours, a
// normal with y 0.5 takes half equator and half sky, and one with y -0.25 goes a quarter of the
// way from equator to ground.
inline constexpr const char* kSurfaceLighting = R"(
#ifdef LIT
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform int uTrilight;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
vec3 LightFor(vec3 n) {
    vec3 ambient = uAmbientSky;
    if (uTrilight == 1)
        ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
    return ambient + uLightColor * max(dot(n, -uLightDirection), 0.0);
}
#endif
)";

// The outline turns pixels into clip units: 3 pixels on a viewport 1200 wide are 3 * 2 / 1200 =
// 0.005, and multiplying by clip.w cancels the later perspective division, so the width holds at
// any distance. A normal with almost no direction on the screen is left alone, which avoids
// dividing by zero. Batched normals are used as they come and must already have length 1.
inline constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
#ifdef BATCHED
// Many surfaces in one draw: their corners are in world space and carry their colours.
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec3 aEmission;
#else
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
// A surface's colours belong to the vertex stage: the rasteriser stores its pixel stage's state
// anew for every draw whose pixel uniforms change, which costs more than a flat varying.
uniform vec4 uColor;
uniform vec3 uEmission;
#endif
flat out vec4 vColor;
flat out vec3 vEmission;
#ifdef OUTLINE
uniform float uOutlinePixels;
uniform vec2 uViewport;
#endif
#ifdef LIGHT_AT_CORNERS
out vec3 vLight;
#elif defined(LIT)
out vec3 vNormal;
#endif
out vec2 vUv;
void main() {
#ifdef BATCHED
    vec4 clip = uViewProjection * vec4(aPosition, 1.0);
    vec3 normal = aNormal;
    vColor = aColor;
    vEmission = aEmission;
#else
    vec4 clip = uViewProjection * uModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(uNormalMatrix * aNormal);
    vColor = uColor;
    vEmission = uEmission;
#endif
#ifdef OUTLINE
    // Grow the shell outwards on the screen by a steady number of pixels.
    vec2 d = (uViewProjection * vec4(normal, 0.0)).xy;
    float len = length(d);
    if (len > 1e-5) clip.xy += d / len * uOutlinePixels * 2.0 / uViewport * clip.w;
#endif
#ifdef LIGHT_AT_CORNERS
    vLight = LightFor(normal);
#elif defined(LIT)
    vNormal = normal;
#endif
    vUv = aUv;
    gl_Position = clip;
}
)";

// Texture, dirt and video bar change the base colour before the light is applied; emission is
// added afterwards and so shows in the dark too. A mask value of 1 shows the surface and 0 shows
// dirt, and the mask ignores the texture's scale and offset.
inline constexpr const char* kSurfaceFragment = R"(
#ifdef LIGHT_AT_CORNERS
in vec3 vLight;
#elif defined(LIT)
in vec3 vNormal;
#endif
in vec2 vUv;
flat in vec4 vColor;
flat in vec3 vEmission;
#ifdef TEXTURED
uniform sampler2D uTexture;
uniform vec2 uTextureOffset;
uniform vec2 uTextureScale;
#endif
#ifdef MASKED
uniform sampler2D uMask;
uniform vec3 uDirtColor;
#endif
#ifdef VIDEO
uniform float uVideoBar;
#endif
out vec4 fragColor;
void main() {
    vec4 base = vColor;
#ifdef TEXTURED
    base *= texture(uTexture, vUv * uTextureScale + uTextureOffset);
#endif
#ifdef MASKED
    base.rgb = mix(uDirtColor, base.rgb, texture(uMask, vUv).r);
#endif
#ifdef VIDEO
    if (abs(vUv.y - uVideoBar) < 0.04) base.rgb = vec3(1.0);
#endif
#ifdef LIGHT_AT_CORNERS
    vec3 light = vLight;
#elif defined(LIT)
    vec3 light = LightFor(normalize(vNormal));
#else
    vec3 light = vec3(1.0);
#endif
    fragColor = vec4(base.rgb * light + vEmission, base.a);
}
)";

// An identity matrix lets corners given in device coordinates, such as the video planes, pass
// through unchanged.
inline constexpr const char* kColoredVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The colour is blended between the corners and takes no light.
inline constexpr const char* kColoredFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace wm::shaders
