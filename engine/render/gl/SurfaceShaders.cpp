/*
 * Caches one program per feature key and uploads the pass uniforms lazily. BeginPass stores the
 * values and raises a number; Use uploads them only if the program last saw another number. So
 * BeginPass must come before the draws that rely on its values.
 */
#include "engine/render/gl/SurfaceShaders.h"

#include <string>

#include "engine/render/gl/SceneShaders.h"

namespace wm {

SurfaceShaders::SurfaceShaders() {
    SurfaceFeatures plain;
    Get(plain);
    plain.lit = plain.lightAtCorners = true;
    Get(plain);
}

void SurfaceShaders::BeginPass(const Pass& pass) {
    pass_ = pass;
    ++passNumber_;
}

GlProgram& SurfaceShaders::Use(const SurfaceFeatures& features) {
    Built& built = Get(features);
    built.program->Use();
    // A new program holds -1 and passNumber_ starts at 0, so its first use uploads.
    if (built.pass != passNumber_) {
        SetPassUniforms(*built.program);
        built.pass = passNumber_;
    }
    return *built.program;
}

SurfaceShaders::Built& SurfaceShaders::Get(const SurfaceFeatures& features) {
    // A std::map keeps references valid as entries are added. If the build throws, the entry stays
    // empty and the next call tries again.
    Built& built = programs_[features.Key()];
    if (!built.program) {
        const std::string head = std::string(shaders::kVersion) + features.Defines() + shaders::kSurfaceLighting;
        built.program = std::make_unique<GlProgram>((head + shaders::kSurfaceVertex).c_str(),
                                                    (head + shaders::kSurfaceFragment).c_str());
    }
    return built;
}

void SurfaceShaders::SetPassUniforms(GlProgram& p) const {
    p.Set("uViewProjection", pass_.viewProjection);
    p.Set("uViewport", pass_.viewport);
    p.Set("uLightDirection", pass_.lightDirection);
    p.Set("uLightColor", pass_.lightColor);
    p.Set("uTrilight", pass_.trilight ? 1 : 0);
    p.Set("uAmbientSky", pass_.ambientSky);
    p.Set("uAmbientEquator", pass_.ambientEquator);
    p.Set("uAmbientGround", pass_.ambientGround);
    // Draws must bind the colour texture to unit 0 and the mask to unit 1.
    p.Set("uTexture", 0);
    p.Set("uMask", 1);
}

}  // namespace wm
