#pragma once
// The surface programs, one per mix of features, built on first use. The uniforms that
// every draw of a camera shares (the view, the light) are handed over once a pass and
// set on each program the first time the pass uses it.

#include <map>
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/SurfaceFeatures.h"

namespace wm {

class SurfaceShaders {
public:
    struct Pass {
        glm::mat4 viewProjection{1};
        glm::vec2 viewport{1};  // pixels
        glm::vec3 lightDirection{0, -1, 0};
        glm::vec3 lightColor{0};
        bool trilight = false;
        glm::vec3 ambientSky{0}, ambientEquator{0}, ambientGround{0};
    };

    // Builds the plainest programs, so that a driver that cannot build them fails at once.
    // Throws std::runtime_error when a program does not build.
    SurfaceShaders();

    void BeginPass(const Pass& pass);
    // Makes the program for `features` current, its pass uniforms set, and returns it.
    GlProgram& Use(const SurfaceFeatures& features);

private:
    struct Built {
        std::unique_ptr<GlProgram> program;
        int pass = -1;  // the last pass whose uniforms it holds
    };
    Built& Get(const SurfaceFeatures& features);
    void SetPassUniforms(GlProgram& program) const;

    std::map<unsigned, Built> programs_;
    Pass pass_;
    int passNumber_ = 0;
};

}  // namespace wm
