/*
 * Works in two steps: Prepare gathers what the frame needs, and Render turns it into OpenGL calls,
 * camera by camera. Within Prepare the order matters, because whether the scene is lit shapes the
 * batches, and the batches shape each camera's draw list. Render uses up the prepared state, and
 * the cameras, the sun and the items are held by pointer, so they must outlive the time between
 * the two. The drawing methods share OpenGL state such as depth writes, blending and culling, and
 * each puts back what the next one relies on.
 */
#include "engine/render/gl/SceneRenderer.h"

#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/VideoPlayer.h"
#include "engine/render/gl/DepthClears.h"
#include "engine/render/gl/SceneShaders.h"
#include "engine/render/gl/SurfaceFeatures.h"
#include "engine/render/gl/VideoPlaceholder.h"

namespace wm {

namespace {

glm::vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }
glm::vec4 Rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// Reaches only the scissor rectangle that DrawCamera has set. Clearing depth also needs depth
// writes switched on, which is why DrawCamera restores them at its end. A skybox camera gets its
// plain background colour.
void Clear(const Camera& camera) {
    const Color& bg = camera.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
}

// A full-viewport picture of the video at `frame`, in normalised device coordinates.
ColoredMesh VideoPlane(long frame) {
    ColoredMesh m;
    auto quad = [&m](float y0, float y1, const glm::vec4& color) {
        // Indices count from the quad's own first corner: the second quad starts at 4 and adds 4,
        // 5, 6 and 4, 6, 7.
        const auto base = static_cast<uint32_t>(m.vertices.size());
        m.vertices.push_back({{-1, y0, 0}, color});
        m.vertices.push_back({{1, y0, 0}, color});
        m.vertices.push_back({{1, y1, 0}, color});
        m.vertices.push_back({{-1, y1, 0}, color});
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    quad(-1, 1, Rgba(VideoPlaceholder::Tint(frame)));
    // Turns a share of the height into device coordinates, which run from -1 to 1: 0.25 becomes
    // -0.5, so the white stripe spans -0.58 to -0.42. It is added after the tinted quad and so
    // covers it.
    const float bar = VideoPlaceholder::Bar(frame) * 2 - 1;
    quad(bar - 0.08f, bar + 0.08f, glm::vec4(1));
    return m;
}

}  // namespace

SceneRenderer::SceneRenderer()
    : colored_(std::make_unique<GlProgram>(shaders::kColoredVertex, shaders::kColoredFragment)) {}

void SceneRenderer::Prepare() {
    FindLights();
    batches_.Update(lit_);
    cameras_.clear();
    std::vector<DepthClears::Pass> passes;
    for (Camera* camera : Camera::allCameras()) {
        // A camera with a target texture does not draw to the screen and gets no pass here.
        if (camera->targetTexture) continue;
        cameras_.push_back({camera, DrawList::Collect(*camera, &batches_), true});
        // Passes and cameras_ grow together, so the answer at index i below belongs to camera i.
        passes.push_back({camera->clearFlags, !cameras_.back().list.empty()});
    }
    const std::vector<bool> clears = DepthClears::Needed(passes);
    for (size_t i = 0; i < cameras_.size(); ++i) cameras_[i].clear = clears[i];
    prepared_ = true;
}

void SceneRenderer::Render(int screenWidth, int screenHeight) {
    if (!prepared_) Prepare();
    prepared_ = false;
    // Drops the uploaded meshes of batches that Prepare rebuilt or emptied; a rebuilt batch has a
    // new serial and is uploaded afresh when it is bound.
    for (uint64_t serial : batches_.TakeRetired()) meshes_.ForgetBatch(serial);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, screenWidth, screenHeight);
    glViewport(0, 0, screenWidth, screenHeight);
    // Blackens the whole screen first, so that areas outside every camera's rectangle do not keep
    // an earlier frame's pixels.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const CameraPass& pass : cameras_) DrawCamera(*pass.camera, pass.list, pass.clear, screenWidth, screenHeight);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, screenWidth, screenHeight);
    // A software rasteriser starts on what is handed over, so that its threads fill the world's
    // pixels while this thread lays out what is drawn over them.
    glFlush();
}

void SceneRenderer::DrawCamera(const Camera& camera, const DrawList& list, bool clear, int screenWidth,
                               int screenHeight) {
    const int x = static_cast<int>(camera.rect.x * static_cast<float>(screenWidth));
    const int y = static_cast<int>(camera.rect.y * static_cast<float>(screenHeight));
    const int w = camera.pixelWidth(), h = camera.pixelHeight();
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    if (clear) Clear(camera);

    const glm::mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    DrawVideoPlanes(camera, true);

    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a shape drawn again in the same place covers its first drawing.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);  // meshes wind clockwise seen from their front
    surfaces_.BeginPass(PassFor(viewProjection, glm::vec2(w, h)));
    glDisable(GL_BLEND);
    DrawOpaque(list.opaque);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still hidden by opaque ones in front, but write no depth themselves;
    // otherwise a near one would cut out whatever is drawn behind it later.
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : list.blended) DrawSurface(item);
    // Ribbons and particle quads have no inside, so both of their sides are drawn.
    glDisable(GL_CULL_FACE);
    DrawColored(list.lines, viewProjection);
    DrawColored(list.particles, viewProjection);
    // Must come back on before the next camera, since glClear leaves the depth buffer alone while
    // depth writes are off.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    DrawVideoPlanes(camera, false);
    glDisable(GL_BLEND);
}

// Any enabled light makes the scene lit, but only the first directional one becomes the sun. With
// other kinds alone, lit_ is true and sun_ stays null, and PassFor then leaves the pass's light
// direction and colour at their defaults.
void SceneRenderer::FindLights() {
    lit_ = false;
    sun_ = nullptr;
    for (Light* light : World::FindObjectsOfType<Light>()) {
        if (!light->isActiveAndEnabled()) continue;
        lit_ = true;
        if (!sun_ && light->type == LightType::Directional) sun_ = light;
    }
}

SurfaceShaders::Pass SceneRenderer::PassFor(const glm::mat4& viewProjection, glm::vec2 viewport) const {
    const RenderSettings& settings = RenderSettings::current();
    SurfaceShaders::Pass pass;
    pass.viewProjection = viewProjection;
    pass.viewport = viewport;
    if (sun_) {
        pass.lightDirection = sun_->transform()->forward();
        pass.lightColor = Rgb(sun_->color) * sun_->intensity;
    }
    // In flat mode the shader takes the sky colour alone as ambient light; the other modes blend
    // all three by the normal's height.
    pass.trilight = settings.ambientMode != AmbientMode::Flat;
    const float k = settings.ambientIntensity;
    pass.ambientSky = Rgb(settings.ambientSkyColor) * k;
    pass.ambientEquator = Rgb(settings.ambientEquatorColor) * k;
    pass.ambientGround = Rgb(settings.ambientGroundColor) * k;
    return pass;
}

// Counts triangles since the last flush. Items of 12, 3000 and 2000 triangles flush after the
// first, skip the second, and flush after the third, when 5000 have gathered. A remainder below
// the limit waits for a later flush, at the latest the one that ends Render.
void SceneRenderer::DrawOpaque(const std::vector<DrawItem>& items) {
    int unhanded = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        unhanded += DrawSurface(items[i]);
        // The rasteriser has nothing to do until the first hand-over: the nearest surface goes at once.
        if (i > 0 && unhanded < kHandOverTriangles) continue;
        glFlush();
        unhanded = 0;
    }
}

int SceneRenderer::DrawBatch(const StaticBatch& batch, bool far) {
    const GlMeshCache::Range range = meshes_.BindBatch(batch, far);
    surfaces_.Use(batch.features);
    // With an index buffer bound, the pointer argument is an offset in bytes: a range that starts
    // at index 300 begins at byte 1200.
    const auto at = reinterpret_cast<const void*>(static_cast<uintptr_t>(range.first) * sizeof(uint32_t));
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, at);
    return range.count / 3;
}

int SceneRenderer::DrawSurface(const DrawItem& item) {
    // A batch needs no model matrix or colour uniforms, because its corners already hold world
    // positions and colours.
    if (item.batch) return DrawBatch(*item.batch, item.far);
    const SurfaceStyle& s = item.style;
    const GlMeshCache::Bound mesh = meshes_.Bind(*item.mesh);
    const SurfaceFeatures features = SurfaceFeatures::Of(item, lit_, mesh.flatFaces);
    // The features pick the program, so this comes before the uniforms, and the optional ones
    // below are set only for the features that were picked.
    GlProgram& program = surfaces_.Use(features);
    program.Set("uModel", item.model);
    // The inverse transpose keeps normals square to the surface under uneven scale; stretching x
    // by 2 halves the normal's x, where the model matrix would double it.
    program.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
    program.Set("uColor", Rgba(features.video ? VideoPlaceholder::Tint(item.videoFrame) : s.color));
    program.Set("uEmission", s.emission);
    if (features.outline) program.Set("uOutlinePixels", s.outlineWidth);
    if (features.video) program.Set("uVideoBar", VideoPlaceholder::Bar(item.videoFrame));
    if (features.textured) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(*s.texture));
        program.Set("uTextureOffset", s.textureOffset);
        program.Set("uTextureScale", s.textureScale);
    }
    if (features.masked) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(s.mask));
        // Back to unit 0, so that later texture calls do not land on the mask's unit.
        glActiveTexture(GL_TEXTURE0);
        program.Set("uDirtColor", Rgb(s.dirtColor));
    }
    // A shell shows only its far side, so that the surface inside stays in view.
    glCullFace(s.outline ? GL_FRONT : GL_BACK);
    glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
    // DrawBatch sets no culling of its own and relies on finding back faces culled.
    glCullFace(GL_BACK);
    return mesh.count / 3;
}

void SceneRenderer::DrawVideoPlanes(const Camera& camera, bool farPlane) {
    const VideoRenderMode mode = farPlane ? VideoRenderMode::CameraFarPlane : VideoRenderMode::CameraNearPlane;
    for (VideoPlayer* p : World::FindObjectsOfType<VideoPlayer>()) {
        if (!p->isActiveAndEnabled() || !p->isPrepared() || p->renderMode != mode || p->targetCamera.get() != &camera)
            continue;
        // Without the depth test no depth is written either, so a far-plane video is covered by
        // whatever is drawn after it.
        glDisable(GL_DEPTH_TEST);
        // The corners are already in device coordinates, hence the identity matrix. A negative
        // frame number shows frame 0.
        DrawColored(VideoPlane(std::max(0L, p->frame())), glm::mat4(1));
    }
}

void SceneRenderer::DrawColored(const ColoredMesh& mesh, const glm::mat4& viewProjection) {
    if (mesh.indices.empty()) return;
    colored_->Use();
    colored_->Set("uViewProjection", viewProjection);
    meshes_.DrawColored(mesh);
}

}  // namespace wm
