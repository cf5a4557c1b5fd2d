#pragma once
// Draws what every camera sees, in depth order, each into its rectangle of the screen:
// the clear its flags ask for (unless nothing would show it), a video on its far plane, opaque surfaces, blended ones
// and outline shells, line ribbons, particles, and a video on its near plane. Surfaces are lit by the
// first directional light and the scene's ambient colours when the scene has a light,
// and drawn flat in their own colours when it has none. Needs a current OpenGL context.

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/gl/DrawList.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/StaticBatches.h"
#include "engine/render/gl/SurfaceShaders.h"

namespace wm {

class Light;

class SceneRenderer {
public:
    // Throws std::runtime_error when the shaders do not build.
    SceneRenderer();

    // Takes this frame's lights, batches and what each camera draws. It touches no OpenGL
    // state, so it may run while the rasteriser still fills the last frame.
    void Prepare();
    // Draws every camera onto a screen of this size in pixels, as the last Prepare took them
    // (preparing first when none has run since the last Render).
    void Render(int screenWidth, int screenHeight);

    // Opaque triangles after which the world drawn so far is handed to the rasteriser: a
    // software one fills those pixels on its threads while this one goes on with the rest.
    static constexpr int kHandOverTriangles = 4096;

private:
    // `clear`: whether the camera's clear is needed (see DepthClears).
    void DrawCamera(const Camera& camera, const DrawList& list, bool clear, int screenWidth, int screenHeight);
    // The view and the light shared by every surface of a camera.
    SurfaceShaders::Pass PassFor(const glm::mat4& viewProjection, glm::vec2 viewport) const;
    // Notes whether the scene is lit, and by which sun.
    void FindLights();
    // In their order, handing the rasteriser the first of them, then each kHandOverTriangles.
    void DrawOpaque(const std::vector<DrawItem>& items);
    // Each returns the number of triangles it drew.
    int DrawSurface(const DrawItem& item);
    int DrawBatch(const StaticBatch& batch, bool far);
    void DrawVideoPlanes(const Camera& camera, bool farPlane);
    void DrawColored(const ColoredMesh& mesh, const glm::mat4& viewProjection);

    SurfaceShaders surfaces_;
    std::unique_ptr<GlProgram> colored_;
    GlMeshCache meshes_;
    GlTextureCache textures_;
    StaticBatches batches_;
    struct CameraPass {
        Camera* camera = nullptr;
        DrawList list;
        bool clear = true;  // whether its clear is needed (see DepthClears)
    };
    std::vector<CameraPass> cameras_;  // in drawing order
    bool prepared_ = false;
    bool lit_ = false;  // the scene has a light
    const Light* sun_ = nullptr;  // the first directional light
};

}  // namespace wm
