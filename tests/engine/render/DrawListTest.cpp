// What a camera draws and how: surfaces from materials, the drawing order, layers, line
// ribbons, the video stand-in and the screenshot file. No window is needed for these.

#include <gtest/gtest.h>

#include <filesystem>

#include <stb/stb_image.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VideoPlayer.h"
#include "engine/render/gl/DrawList.h"
#include "engine/render/gl/LineGeometry.h"
#include "engine/render/gl/Screenshot.h"
#include "engine/render/gl/SurfaceStyle.h"
#include "engine/render/gl/VideoPlaceholder.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;

// Tests spell out just the properties that matter to them; the outline cases, for instance, give
// no base colour.
std::shared_ptr<Material> MaterialWith(const Json& j) { return Material::FromJson(j); }

// Alpha below 1 makes a surface transparent, and alpha 0 hides it unless it glows. Emission is
// multiplied by its own alpha, so {0, 1, 0, 0.5} gives {0, 0.5, 0}. An outline goes by its outline
// colour's alpha and is hidden at width 0.
TEST(SurfaceStyle, FollowsTheMaterialsProperties) {
    struct Case {
        const char* what;
        Json material;
        bool transparent, outline, visible;
        glm::vec3 emission;
        float outlineWidth;
    };
    const Case cases[] = {
        {"plain colour", {{"color", {0.2, 0.4, 0.6}}}, false, false, true, {0, 0, 0}, 0},
        {"see-through colour", {{"color", {1, 1, 1, 0.5}}}, true, false, true, {0, 0, 0}, 0},
        {"fully clear colour", {{"color", {1, 1, 1, 0}}}, true, false, false, {0, 0, 0}, 0},
        {"clear but glowing", {{"color", {0, 1, 0, 0}}, {"colors", {{"_EmissionColor", {0, 1, 0, 0.5}}}}},
         true, false, true, {0, 0.5f, 0}, 0},
        {"emission at full strength", {{"colors", {{"_EmissionColor", {1, 0.5, 0, 1}}}}}, false, false, true,
         {1, 0.5f, 0}, 0},
        {"outline at its widest", {{"colors", {{"_OutlineColor", {0, 1, 0, 1}}}}, {"floats", {{"_OutlineWidth", 8}}}},
         false, true, true, {0, 0, 0}, 8},
        {"outline at width 0 draws nothing", {{"colors", {{"_OutlineColor", {0, 1, 0, 1}}}}, {"floats", {{"_OutlineWidth", 0}}}},
         false, true, false, {0, 0, 0}, 0},
        {"fading outline", {{"colors", {{"_OutlineColor", {0, 1, 0, 0.4}}}}, {"floats", {{"_OutlineWidth", 2}}}},
         true, true, true, {0, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        const SurfaceStyle s = SurfaceStyle::Of(*MaterialWith(c.material));
        EXPECT_EQ(s.transparent, c.transparent) << c.what;
        EXPECT_EQ(s.outline, c.outline) << c.what;
        EXPECT_EQ(s.visible, c.visible) << c.what;
        // The length of the difference is compared, so one tolerance covers all three channels.
        EXPECT_NEAR(glm::length(s.emission - c.emission), 0, 1e-5) << c.what;
        EXPECT_FLOAT_EQ(s.outlineWidth, c.outlineWidth) << c.what;
    }
}

TEST(SurfaceStyle, OutlinesTakeTheOutlineColourAndTexturesKeepTheirPlacement) {
    // The base colour is red and the outline colour blue, so a blue result shows that the outline
    // colour replaces the base colour.
    const auto outline = SurfaceStyle::Of(
        *MaterialWith({{"color", {1, 0, 0}}, {"colors", {{"_OutlineColor", {0, 0, 1, 1}}}}, {"floats", {{"_OutlineWidth", 3}}}}));
    EXPECT_EQ(outline.color, (Color{0, 0, 1, 1}));

    const auto textured = SurfaceStyle::Of(*MaterialWith(
        {{"textures", {{"_MainTex", {{"texture", "wood"}, {"offset", {0.25, 0.5}}, {"scale", {2, 3}}}}}}}));
    ASSERT_TRUE(textured.texture);
    EXPECT_EQ(textured.texture->name(), "wood");
    EXPECT_EQ(textured.textureOffset, glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(textured.textureScale, glm::vec2(2, 3));
}

// The camera sits at z = -10 and looks along +Z, so a box on the axis at z has the distance z +
// 10. Tests give boxes different depths and then recognise them in the draw list by distance
// alone.
class DrawListTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* go = GameObject::Create("Eye");
        go->transform()->SetPosition({0, 0, -10});
        camera_ = go->AddComponent<Camera>();
    }
    // Each entry in materials becomes one material of the same renderer, in the order given. The
    // renderer is returned so that a test can disable it or reach its object.
    static MeshRenderer* Box(const std::string& name, glm::vec3 at, std::vector<Json> materials, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        auto* r = go->AddComponent<MeshRenderer>();
        std::vector<std::shared_ptr<Material>> list;
        for (const Json& m : materials) list.push_back(MaterialWith(m));
        r->SetSharedMaterials(std::move(list));
        return r;
    }
    // Distances are compared as exact floats, which works because the boxes compared this way sit
    // at whole-number depths on the camera's axis.
    static std::vector<float> Distances(const std::vector<DrawItem>& items) {
        std::vector<float> d;
        for (const DrawItem& i : items) d.push_back(i.distance);
        return d;
    }
    Camera* camera_ = nullptr;
};

// Solid surfaces go nearest first, so the depth test can reject what they hide; blended ones go
// farthest first, because each mixes with what is already behind it. The boxes at z -5, 0 and 10
// give 5, 10 and 20, and the glass at 5 and -6 gives 15 and 4.
TEST_F(DrawListTest, OpaqueGoFrontToBackAndBlendedBackToFront) {
    const Json solid = {{"color", {1, 0, 0}}}, glass = {{"color", {1, 1, 1, 0.5}}};
    Box("Near", {0, 0, -5}, {solid});
    Box("Far", {0, 0, 10}, {solid});
    Box("Middle", {0, 0, 0}, {solid});
    Box("Near glass", {0, 0, -6}, {glass});
    Box("Far glass", {0, 0, 5}, {glass});
    const DrawList list = DrawList::Collect(*camera_);
    EXPECT_EQ(Distances(list.opaque), (std::vector<float>{5, 10, 20}));
    EXPECT_EQ(Distances(list.blended), (std::vector<float>{15, 4}));
}

TEST_F(DrawListTest, OnlyEnabledRenderersOfActiveObjectsOnDrawnLayers) {
    const Json solid = {{"color", {1, 0, 0}}};
    Box("Shown", {0, 0, 0}, {solid});
    Box("Hands", {0, 0, 1}, {solid}, 8);
    Box("Hidden", {0, 0, 2}, {solid})->gameObject()->SetActive(false);
    Box("Disabled", {0, 0, 3}, {solid})->SetEnabled(false);
    // Alpha 0 without any glow makes the surface invisible, so it must not reach either list.
    Box("Nothing to draw", {0, 0, 4}, {{{"color", {1, 1, 1, 0}}}});

    // The mask has one bit per layer. This one draws everything but layer 8, leaving "Shown" at
    // distance 10; the next draws layer 8 alone, leaving "Hands" at 11.
    camera_->cullingMask = ~(1 << 8);
    EXPECT_EQ(Distances(DrawList::Collect(*camera_).opaque), (std::vector<float>{10}));
    camera_->cullingMask = 1 << 8;
    EXPECT_EQ(Distances(DrawList::Collect(*camera_).opaque), (std::vector<float>{11}));
}

TEST_F(DrawListTest, SurfacesOutOfViewAreLeftOutButTheirOutlinesStay) {
    const Json solid = {{"color", {1, 0, 0}}}, glass = {{"color", {1, 1, 1, 0.5}}};
    const Json ring = {{"colors", {{"_OutlineColor", {0, 1, 0, 1}}}}, {"floats", {{"_OutlineWidth", 4}}}};
    Box("Ahead", {0, 0, 0}, {solid});
    Box("Half in view at the edge", {0, 6, 0}, {solid});
    // Three materials on one box behind the camera: the solid and the glass must be dropped, and
    // the ring alone may remain.
    Box("Behind", {0, 0, -20}, {solid, glass, ring});
    Box("Far to the side", {40, 0, -5}, {solid});
    const DrawList list = DrawList::Collect(*camera_);
    EXPECT_EQ(list.opaque.size(), 2u);
    // The last column of the model matrix holds the position. Both boxes that stay are at z = 0,
    // while the dropped ones are at -20 and -5.
    for (const DrawItem& item : list.opaque) EXPECT_GT(item.model[3].z, -1) << "only the boxes ahead";
    // A shell grows by pixels on the screen, so that of a box just out of view may show.
    ASSERT_EQ(list.blended.size(), 1u);
    EXPECT_TRUE(list.blended[0].style.outline);
}

// One object yields an item per material: the solid one goes to the opaque list, the glow and the
// outline to the blended list. All are equally far away, so distance cannot settle the order, yet
// the outline must come last. It is blended although its colour is fully opaque.
TEST_F(DrawListTest, EveryMaterialOfARendererDrawsTheMeshGlowAndOutlineOverTheSurface) {
    Box("Target", {0, 0, 0},
        {{{"color", {1, 1, 1}}},
         {{"color", {0, 1, 0, 0.5}}, {"colors", {{"_EmissionColor", {0, 1, 0, 1}}}}},
         {{"colors", {{"_OutlineColor", {0, 1, 0, 1}}}}, {"floats", {{"_OutlineWidth", 4}}}}});
    const DrawList list = DrawList::Collect(*camera_);
    ASSERT_EQ(list.opaque.size(), 1u);
    ASSERT_EQ(list.blended.size(), 2u);
    EXPECT_FALSE(list.blended[0].style.outline);
    EXPECT_EQ(list.blended[0].style.emission, glm::vec3(0, 1, 0));
    EXPECT_TRUE(list.blended[1].style.outline);
    for (const DrawItem& item : list.blended) EXPECT_EQ(item.mesh, list.opaque[0].mesh);
}

TEST_F(DrawListTest, AMaterialShowingAVideoDrawsItsCurrentFrame) {
    MeshRenderer* screen = Box("Screen", {0, 0, 0}, {{{"color", {1, 1, 1}}}});
    auto* player = screen->gameObject()->AddComponent<VideoPlayer>();
    player->clip = std::make_shared<VideoClip>(VideoClip{"ad", 300, 30, 64, 64});
    player->renderMode = VideoRenderMode::MaterialOverride;
    player->targetMaterialRenderer = screen;
    player->Play();
    // Stepping by a thirtieth of a second moves the video on by a third of a second in all.
    Frames(10, 1.0f / 30);
    ASSERT_TRUE(player->isPlaying());
    const DrawList list = DrawList::Collect(*camera_);
    ASSERT_EQ(list.opaque.size(), 1u);
    // Compared with the player's own frame rather than a fixed number; the check below it rules
    // out both being stuck at 0.
    EXPECT_EQ(list.opaque[0].videoFrame, player->frame());
    EXPECT_GT(player->frame(), 0);
}

TEST_F(DrawListTest, LinesBecomeRibbonsFacingTheEye) {
    auto* line = GameObject::Create("Path")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {4, 0, 0}});
    line->startWidth = 0.2f;
    line->endWidth = 1;
    line->startColor = Color::Red();
    line->endColor = Color::Green();
    ColoredMesh mesh;
    // The eye's position is needed to turn the ribbon towards it. Each point gives two vertices,
    // one on either side of the line, and each segment two triangles, hence 4 vertices and 6
    // indices.
    LineGeometry::Append(*line, {0, 0, -10}, mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.indices.size(), 6u);
    // Looking along +Z at a line along +X, the ribbon spreads along Y, by its width at each end.
    EXPECT_NEAR(glm::distance(mesh.vertices[0].position, mesh.vertices[1].position), 0.2f, 1e-5);
    EXPECT_NEAR(glm::distance(mesh.vertices[2].position, mesh.vertices[3].position), 1.0f, 1e-5);
    // The height difference equals the whole width, so the ribbon leans neither along the line nor
    // towards the eye.
    EXPECT_NEAR(std::abs(mesh.vertices[2].position.y - mesh.vertices[3].position.y), 1.0f, 1e-5);
    EXPECT_EQ(mesh.vertices[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(mesh.vertices[3].color, glm::vec4(0, 1, 0, 1));
}

// Each segment takes 6 indices. Three points make two segments, or three when the loop adds the
// one from last to first; a single point makes none.
TEST_F(DrawListTest, LineShapesLoopsLocalPointsAndTooFewPoints) {
    GameObject* go = GameObject::Create("Path");
    go->transform()->SetPosition({0, 5, 0});
    auto* line = go->AddComponent<LineRenderer>();
    struct Case {
        const char* what;
        std::vector<glm::vec3> points;
        bool loop, worldSpace;
        size_t segments;
    };
    const Case cases[] = {
        {"one point draws nothing", {{0, 0, 0}}, false, true, 0},
        {"an open line", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, false, true, 2},
        {"a loop closes itself", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, true, true, 3},
    };
    for (const Case& c : cases) {
        line->SetPositions(c.points);
        line->loop = c.loop;
        // Append adds to what the mesh already holds, so each case starts with an empty one.
        ColoredMesh mesh;
        LineGeometry::Append(*line, {0, 0, -10}, mesh);
        EXPECT_EQ(mesh.indices.size(), c.segments * 6) << c.what;
    }
    line->SetPositions({{0, 0, 0}, {1, 0, 0}});
    // The last case left the loop on, so it is switched off before the local-space check.
    line->loop = false;
    line->useWorldSpace = false;
    ColoredMesh local;
    LineGeometry::Append(*line, {0, 0, -10}, local);
    // The middle of the two vertices at one end is the line's own point: local y 0 plus the
    // object's 5.
    EXPECT_NEAR((local.vertices[0].position.y + local.vertices[1].position.y) / 2, 5, 1e-5)
        << "points in the object's space move with it";
}

TEST_F(DrawListTest, ParticlesAreQuadsFacingTheCameraOnItsLayers) {
    camera_->transform()->SetEulerAngles({0, 90, 0});  // looking along +X
    GameObject* go = GameObject::Create("Sparks");
    go->transform()->SetPosition({5, 1, 0});
    auto* sparks = go->AddComponent<ParticleSystem>();
    // Keeps the system from starting by itself, so that the three particles come from Emit alone.
    sparks->main.playOnAwake = false;
    sparks->main.startSize = 0.5f;
    sparks->main.startSpeed = 0;
    sparks->main.startColor = Color{1, 0.5f, 0, 1};
    sparks->Emit(3);
    ASSERT_EQ(sparks->particleCount(), 3);

    const DrawList list = DrawList::Collect(*camera_);
    // Three particles at four corners and two triangles each give 12 vertices and 18 indices.
    ASSERT_EQ(list.particles.vertices.size(), 12u);
    EXPECT_EQ(list.particles.indices.size(), 18u);
    for (size_t q = 0; q < 12; q += 4) {
        // Corners 0 and 2 are diagonally opposite. With the view along +X they share the same x
        // and differ by the full size, 0.5, in both y and z.
        const glm::vec3 a = list.particles.vertices[q].position, c = list.particles.vertices[q + 2].position;
        EXPECT_NEAR(a.x, c.x, 1e-4) << "a quad lies square to the view";
        EXPECT_NEAR(std::abs(a.z - c.z), 0.5f, 1e-4);
        EXPECT_NEAR(std::abs(a.y - c.y), 0.5f, 1e-4);
        EXPECT_EQ(list.particles.vertices[q].color, glm::vec4(1, 0.5f, 0, 1));
    }
    // Clears the bit for layer 0, where the sparks are because no other layer was set.
    camera_->cullingMask = ~1;
    EXPECT_TRUE(DrawList::Collect(*camera_).particles.indices.empty());
}

TEST(VideoPlaceholderTest, ThePictureChangesWithEveryFrameAndRepeats) {
    // Two full rounds of the tint are walked, so the step from the last hue back to the first is
    // checked too. Tint or bar may repeat between neighbouring frames, but not both at once.
    for (long frame = 0; frame < 2 * VideoPlaceholder::kHueFrames; ++frame) {
        const bool sameTint = VideoPlaceholder::Tint(frame) == VideoPlaceholder::Tint(frame + 1);
        const bool sameBar = VideoPlaceholder::Bar(frame) == VideoPlaceholder::Bar(frame + 1);
        EXPECT_FALSE(sameTint && sameBar) << "frame " << frame;
        EXPECT_GE(VideoPlaceholder::Bar(frame), 0.0f);
        EXPECT_LE(VideoPlaceholder::Bar(frame), 1.0f);
    }
    EXPECT_EQ(VideoPlaceholder::Tint(7), VideoPlaceholder::Tint(7 + VideoPlaceholder::kHueFrames));
}

TEST(ScreenshotTest, WritesTheTopRowFirstAndReportsWhatFails) {
    const std::string dir = FreshDataDir();
    // Two rows as read from the screen: the bottom one red, the top one blue.
    const std::vector<uint8_t> pixels = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    std::string error;
    ASSERT_TRUE(Screenshot::WritePng(dir + "/shot.png", 2, 2, pixels, error)) << error;
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels gives four bytes per pixel whatever the file holds, which the offsets
    // below rely on.
    unsigned char* data = stbi_load((dir + "/shot.png").c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    // Byte 2 is the blue of the first pixel. A row is 2 * 4 = 8 bytes, so byte 8 is the red of the
    // first pixel in the second row. The writer therefore has to flip the rows, which come in
    // bottom first.
    EXPECT_EQ(data[2], 255) << "the file's first row is the screen's top row";
    EXPECT_EQ(data[8], 255);
    stbi_image_free(data);

    // A 2 by 2 picture needs 2 * 2 * 4 = 16 bytes; with only three, the call is refused with a
    // message.
    EXPECT_FALSE(Screenshot::WritePng(dir + "/short.png", 2, 2, {1, 2, 3}, error));
    EXPECT_EQ(error, "no picture to write");
    // The folder "missing" does not exist and is not created by the writer, so this fails on
    // opening the file, not on the pixels.
    EXPECT_FALSE(Screenshot::WritePng(dir + "/missing/shot.png", 2, 2, pixels, error));
    EXPECT_NE(error.find("cannot write screenshot"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace wm::test
