#pragma once
// The sources of the scene's shaders: lit or flat surfaces with outlines (and dirt by a mask), and coloured
// vertices for ribbons, quads and stand-in pictures.

namespace wm::shaders {

inline constexpr const char* kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform float uOutlinePixels;
uniform vec2 uViewport;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 clip = uViewProjection * uModel * vec4(aPosition, 1.0);
    vNormal = normalize(uNormalMatrix * aNormal);
    if (uOutlinePixels > 0.0) {
        // Grow the shell outwards on the screen by a steady number of pixels.
        vec2 d = (uViewProjection * vec4(vNormal, 0.0)).xy;
        float len = length(d);
        if (len > 1e-5) clip.xy += d / len * uOutlinePixels * 2.0 / uViewport * clip.w;
    }
    vUv = aUv;
    gl_Position = clip;
}
)";

inline constexpr const char* kSurfaceFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform int uTrilight;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform int uHasTexture;
uniform sampler2D uTexture;
uniform vec2 uTextureOffset;
uniform vec2 uTextureScale;
uniform float uVideoBar;
uniform int uHasMask;
uniform sampler2D uMask;
uniform vec3 uDirtColor;
out vec4 fragColor;
void main() {
    vec4 base = uColor;
    if (uHasTexture == 1) base *= texture(uTexture, vUv * uTextureScale + uTextureOffset);
    if (uHasMask == 1) base.rgb = mix(uDirtColor, base.rgb, texture(uMask, vUv).r);
    if (uVideoBar >= 0.0 && abs(vUv.y - uVideoBar) < 0.04) base.rgb = vec3(1.0);
    vec3 light = vec3(1.0);
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        vec3 ambient = uAmbientSky;
        if (uTrilight == 1)
            ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
        light = ambient + uLightColor * max(dot(n, -uLightDirection), 0.0);
    }
    fragColor = vec4(base.rgb * light + uEmission, base.a);
}
)";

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

inline constexpr const char* kColoredFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace wm::shaders
