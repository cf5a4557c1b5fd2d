/*
 * Checks cameras, materials, renderers, primitive meshes and video playback against numbers worked
 * out by hand. Tests build their objects in code or from inline scene JSON, act on them, and read
 * the results back through getters, serializer dumps or captured log lines. Screen size, log sink,
 * time scale and loaded materials are static state shared by the whole program, so a test that
 * swaps the log sink puts it back itself. The video tests add a list of events and a fixed frame
 * length to the common fixture, and the last test runs without a fixture and resets the engine
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/VideoPlayer.h"
#include "engine/scene/BuildList.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Compares axis by axis, so the tolerance bounds each component and not the distance between the
// points. Failures are reported at these lines and not at the caller's, which is why the text in
// `what` has to tell the calls apart.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class RenderData : public EngineFixture {
protected:
    // The base fixture is set up before the paths are changed. The second path is the content
    // root, so a material written as "Wall" in a test's JSON is looked up under the fixtures
    // folder.
    void SetUp() override {
        EngineFixture::SetUp();
        Application::SetPaths(std::filesystem::temp_directory_path().string(), std::string(WENDMOOR_TEST_DIR) + "/fixtures");
    }
    // Objects come back in the order they are written in the JSON, and the tests index the result
    // by that order. Broken input leaves as a SceneFileError, which the test of broken materials
    // relies on.
    static std::vector<GameObject*> Load(const std::string& objects) {
        return ObjectSerializer::Load(ObjectSerializer::Parse(objects, "test.json"), nullptr, World::activeScene(),
                                      "test.json");
    }
    // Angles are in degrees, and with the defaults the camera stands at the origin looking along
    // +Z. The object gets no tag, so Camera::main() does not find it until a test tags it.
    static Camera* MakeCamera(const std::string& name, glm::vec3 at = glm::vec3(0), glm::vec3 euler = glm::vec3(0)) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

TEST_F(RenderData, CameraMapsWorldPointsToTheViewportAndScreen) {
    Camera* cam = MakeCamera("Eye");
    // Half the view height at distance 1 for a vertical field of view of 60 degrees, about 0.577.
    // At depth 10 the top edge is therefore at y = 5.77 and, with an aspect of 1.778, the right
    // edge at x = 10.26.
    const float t = std::tan(glm::radians(30.0f)), aspect = 1920.0f / 1080.0f;
    struct Case {
        glm::vec3 world, viewport;
    };
    // Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right, and z keeps
    // the depth in world units. The last case uses depth 5, where the edges are half as far out as
    // at 10, and so lands exactly on the corner.
    const Case cases[] = {
        {{0, 0, 10}, {0.5f, 0.5f, 10}},
        {{0, 10 * t, 10}, {0.5f, 1, 10}},
        {{10 * t * aspect, 0, 10}, {1, 0.5f, 10}},
        {{-5 * t * aspect, -5 * t, 5}, {0, 0, 5}},
    };
    for (const Case& c : cases) {
        ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport, 1e-4f, "viewport");
        // A screen point is the viewport point times the pixel size with z left alone: (0.5, 1,
        // 10) becomes (960, 1080, 10). The tolerance is wider because rounding errors are scaled
        // up by as much as 1920.
        ExpectNear(cam->WorldToScreenPoint(c.world), {c.viewport.x * 1920, c.viewport.y * 1080, c.viewport.z}, 0.05f, "screen");
    }
    EXPECT_NEAR(cam->WorldToViewportPoint({0, 0, -3}).z, -3, 1e-4f) << "behind the camera";

    Camera* turned = MakeCamera("Turned", {1, 2, 3}, {0, 90, 0});  // looks along +X
    // The point is 11 - 1 = 10 units ahead along +X at the camera's own height and z, so it falls
    // in the centre at depth 10.
    ExpectNear(turned->WorldToViewportPoint({11, 2, 3}), {0.5f, 0.5f, 10}, 1e-4f, "turned centre");
    EXPECT_GT(turned->WorldToViewportPoint({11, 2, 2}).x, 0.5f) << "-Z is on the right of a camera looking along +X";
}

TEST_F(RenderData, ScreenPointsMapBackToTheWorldAndRaysStartOnTheNearPlane) {
    Camera* cam = MakeCamera("Eye", {2, 1.6f, -4}, {20, -35, 0});
    cam->nearClipPlane = 0.16f;
    // The centre, two opposite corners and a point off both axes, each at another depth. The
    // camera is moved, pitched and yawed so that a mistake in any part of the transform shows up.
    const glm::vec3 screens[] = {{960, 540, 3}, {0, 0, 1}, {1920, 1080, 25}, {300, 900, 7.5f}};
    for (const glm::vec3& s : screens) {
        const glm::vec3 world = cam->ScreenToWorldPoint(s);
        ExpectNear(cam->WorldToScreenPoint(world), s, 0.02f, "round trip");
        const Ray ray = cam->ScreenPointToRay(s);
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
        // The dot product measures depth along the view direction and not distance from the eye. A
        // ray through a corner starts about 0.247 from the eye, yet its depth is still 0.16.
        EXPECT_NEAR(glm::dot(ray.origin - cam->transform()->position(), cam->transform()->forward()), 0.16f, 1e-4f);
        // With a direction of length 1, the distance from the ray's origin is also its parameter.
        // It may be taken as positive because all the depths used here lie beyond the near plane.
        const float along = glm::length(world - ray.origin);
        ExpectNear(ray.GetPoint(along), world, 1e-3f, "the ray passes through the point");
    }

    cam->rect = {0.5f, 0, 0.5f, 1};  // the right half of the screen
    EXPECT_EQ(cam->pixelWidth(), 960);
    EXPECT_NEAR(cam->aspect(), 960.0f / 1080, 1e-6f);
    const glm::vec3 ahead = cam->transform()->position() + cam->transform()->forward() * 5.0f;
    // Screen points are measured over the whole screen and not from the camera's own rectangle:
    // the right half starts at 960 and its middle is 960 + 960 / 2 = 1440.
    ExpectNear(cam->WorldToScreenPoint(ahead), {1440, 540, 5}, 0.05f, "centre of the right half");
    // The rectangle still applies inside the texture, so half of 256 gives 128 here, and half of
    // 512 gives 256 after the resize below.
    cam->targetTexture = std::make_shared<RenderTexture>(256, 128);
    EXPECT_EQ(cam->pixelWidth(), 128) << "a camera drawing into a texture measures the texture";
    // Creating the texture fixes its size. SetSize then returns false until Release is called, so
    // a resize has to release first.
    cam->targetTexture->Create();
    EXPECT_FALSE(cam->targetTexture->SetSize(512, 512)) << "a created texture keeps its size";
    cam->targetTexture->Release();
    EXPECT_TRUE(cam->targetTexture->SetSize(512, 512));
    EXPECT_EQ(cam->pixelWidth(), 256);
    Camera::SetScreenSize(800, 600);
    EXPECT_EQ(Camera::screenWidth(), 800);
}

// The cameras are made in the order World, Hands, UI, which differs from their depth order, so a
// list left in creation order would fail the test.
TEST_F(RenderData, MainCameraIsTheFirstEnabledOneTaggedSoAndCamerasDrawByDepth) {
    Camera* world = MakeCamera("World");
    world->gameObject()->SetTag("MainCamera");
    Camera* hands = MakeCamera("Hands");
    hands->depth = 1;
    hands->clearFlags = CameraClearFlags::Depth;
    // The mask holds one bit per layer: 1 << 9 lets layer 9 through and shuts out layer 0. World
    // keeps its default mask, which includes even the highest bit, 31.
    hands->cullingMask = 1 << 9;
    Camera* ui = MakeCamera("UI");
    ui->depth = -1;
    EXPECT_EQ(Camera::main(), world);
    EXPECT_THAT(Camera::allCameras(), ElementsAre(ui, world, hands));
    EXPECT_TRUE(hands->DrawsLayer(9));
    EXPECT_FALSE(hands->DrawsLayer(0));
    EXPECT_TRUE(world->DrawsLayer(31));
    world->SetEnabled(false);
    // There is no fallback: with the tagged camera disabled the answer is null, although two other
    // cameras are still enabled and listed.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_THAT(Camera::allCameras(), ElementsAre(ui, hands));
    world->SetEnabled(true);
    world->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr) << "a camera on an inactive object is not the main one";
}

// Each call to Camera::main() gives an answer that the next change has to overturn. The calls
// between the steps are therefore part of the test and cannot be merged or moved to the end.
TEST_F(RenderData, MainCameraSeesTagsNewCamerasDestroysAndResetsSinceTheLastAsk) {
    Camera* first = MakeCamera("First");
    EXPECT_EQ(Camera::main(), nullptr);
    first->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), first) << "a tag given after the last ask counts";
    Camera* second = MakeCamera("Second");
    second->gameObject()->SetTag("MainCamera");
    // First has to lose its tag here, since with both tagged the earlier camera could still be the
    // answer and Second would prove nothing.
    first->gameObject()->SetTag("Untagged");
    EXPECT_EQ(Camera::main(), second) << "a camera made after the last ask counts";
    // Both cameras have the same depth, so they are listed in the order they were made.
    EXPECT_THAT(Camera::allCameras(), ElementsAre(first, second));
    Destroy(second);
    EXPECT_EQ(Camera::main(), nullptr) << "a camera asked to go is not the main one, even before it goes";
    // Destroy takes effect at a frame step, so one frame has to run before the list of cameras is
    // read again.
    Frames(1);
    EXPECT_THAT(Camera::allCameras(), ElementsAre(first));
    // The objects made so far go with the old world, so the pointers above must not be used from
    // here on.
    Runtime::ResetAll();
    EXPECT_EQ(Camera::main(), nullptr) << "a reset world has no cameras";
    Camera* fresh = MakeCamera("Fresh");
    fresh->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), fresh);
}

TEST_F(RenderData, RenderersShareFileMaterialsAndGetTheirOwnCopiesOnRequest) {
    // A plain string names a material file, which all its users share. An object written in place
    // defines a material belonging to that renderer alone, like Glow on C.
    auto made = Load(R"([
        {"name": "A", "components": [{"type": "MeshRenderer", "fields": {"materials": ["Wall"]}}]},
        {"name": "B", "components": [{"type": "MeshRenderer", "fields": {"materials": ["Wall"]}}]},
        {"name": "C", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Sphere", "materials": ["Wall",
            {"name": "Glow", "colors": {"_OutlineColor": "#ffff00"}, "floats": {"_OutlineWidth": 0.02}}]}}]}])");
    auto* a = made[0]->GetComponent<MeshRenderer>();
    auto* b = made[1]->GetComponent<MeshRenderer>();
    auto* c = made[2]->GetComponent<MeshRenderer>();
    const auto wall = a->sharedMaterial();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(b->sharedMaterial(), wall);
    EXPECT_EQ(c->sharedMaterials()[0], wall) << "one file, one material";
    // These values come from the Wall material in the fixtures folder, so editing that file breaks
    // this test. 0x88 is 136, which makes green about 0.533. The reset test at the end also
    // expects its _Blend of 0.25.
    EXPECT_NEAR(wall->color().r, 0.8f, 1e-6f);
    EXPECT_NEAR(wall->color().g, 0x88 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(wall->GetFloat("_Blend"), 0.25f);
    ASSERT_NE(wall->mainTexture(), nullptr);
    EXPECT_EQ(wall->mainTexture()->name(), "plaster");
    EXPECT_EQ(wall->GetTextureScale("_MainTex"), glm::vec2(2, 2));
    const auto glow = c->sharedMaterials()[1];
    EXPECT_TRUE(glow->HasProperty("_OutlineWidth"));
    // The colour was written with six hex digits, so alpha is filled in as 1.
    EXPECT_EQ(glow->GetColor("_OutlineColor"), (Color{1, 1, 0, 1}));

    // The first call to material() replaces the shared material with a copy, and later calls
    // return that same copy. This is why the name below carries a single "(Instance)".
    a->material()->SetColor(Color::Red());
    EXPECT_EQ(a->material()->name, "Wall (Instance)");
    EXPECT_EQ(a->material(), a->sharedMaterial()) << "the copy is now the renderer's material";
    EXPECT_NE(wall->color(), Color::Red()) << "the shared material is untouched";
    // This has to come after A took its copy: the copy keeps the 0.25 it was made with, while B
    // still points at wall and reads 1.
    wall->SetFloat("_Blend", 1);
    EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat("_Blend"), 1) << "renderers that share see a shared change";
    EXPECT_FLOAT_EQ(a->material()->GetFloat("_Blend"), 0.25f) << "a copy does not";
    // Asking for the whole list copies the entries that came from files and keeps those written in
    // the scene. It also changes C for good, which the dump further down depends on.
    EXPECT_EQ(c->materials()[1], glow) << "a material written in the scene is already the renderer's own";
    EXPECT_NE(c->materials()[0], wall);

    // `auto` makes a separate vector, so edits to it reach the renderer when it is handed back
    // through SetSharedMaterials.
    auto list = b->sharedMaterials();
    list.push_back(glow);
    b->SetSharedMaterials(list);
    EXPECT_EQ(b->sharedMaterials().size(), 2u);
    list.pop_back();
    b->SetSharedMaterials(list);
    EXPECT_THAT(b->sharedMaterials(), ElementsAre(wall));

    // A material of the renderer's own is dumped as a full object, and an untouched file material
    // as just its name. Loading such a dump therefore keeps file materials shared.
    const Json dumped = ObjectSerializer::DumpComponent(c)["materials"];
    EXPECT_EQ(dumped[0]["name"], "Wall (Instance)");
    EXPECT_EQ(ObjectSerializer::DumpComponent(b)["materials"][0], "Wall");
}

// Who looks for a material on renderers keeps what it found while the change count stands,
// so every way a list can come to hold other materials must count.
TEST_F(RenderData, EveryWayARendererListChangesIsCounted) {
    struct Case {
        const char* what;
        // Takes the renderer by reference so that one loop can run setters and getters alike.
        std::function<void(MeshRenderer&)> change;
    };
    const auto other = std::make_shared<Material>("Other");
    // The last two cases look like plain reads, but they count as changes because they put copies
    // in place of the shared materials.
    const Case cases[] = {
        {"shared list set", [&](MeshRenderer& r) { r.SetSharedMaterials({other}); }},
        {"own list set", [&](MeshRenderer& r) { r.SetMaterials({other}); }},
        {"shared first set", [&](MeshRenderer& r) { r.SetSharedMaterial(other); }},
        {"own first set", [&](MeshRenderer& r) { r.SetMaterial(other); }},
        {"own copies made of the list", [](MeshRenderer& r) { r.materials(); }},
        {"own copy made of the first", [](MeshRenderer& r) { r.material(); }},
    };
    for (const Case& c : cases) {
        auto* r = GameObject::Create(c.what)->AddComponent<MeshRenderer>();
        // Gives the renderer a shared material for the copying cases to replace. It is itself a
        // change, so it has to come before the count is read.
        r->SetSharedMaterials({std::make_shared<Material>("Wall")});
        const uint64_t before = Renderer::materialChanges();
        c.change(*r);
        // Tests for a difference and not for one step more, since a single change may raise the
        // count more than once.
        EXPECT_NE(Renderer::materialChanges(), before) << c.what;
    }
    const uint64_t before = Renderer::materialChanges();
    Load(R"([{"name": "Read", "components": [{"type": "MeshRenderer", "fields": {"materials": ["Wall"]}}]}])");
    EXPECT_NE(Renderer::materialChanges(), before) << "a renderer read from a scene";
}

TEST_F(RenderData, MissingMaterialPropertiesReadAsNothingAndAreLoggedOnce) {
    std::vector<std::string> warnings;
    // The sink writes into a local vector, so it has to be taken out again before this test
    // returns.
    Log::SetSink([&](Log::Level, std::string_view m) { warnings.emplace_back(m); });
    Material m("Plain");
    EXPECT_EQ(m.color(), Color::White());
    // _MainTex exists on a new material with no texture in it. Reading it gives null without a
    // warning, unlike the missing _Fill.
    EXPECT_TRUE(m.HasProperty("_MainTex"));
    EXPECT_EQ(m.mainTexture(), nullptr);
    EXPECT_FALSE(m.HasProperty("_Fill"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Fill"), 0);
    // The second read of the same missing property gives 0 again but adds no second warning, as
    // the count of 1 below shows.
    EXPECT_FLOAT_EQ(m.GetFloat("_Fill"), 0);
    // Setting a value creates the property, after which reads return it.
    m.SetFloat("_Fill", 0.5f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Fill"), 0.5f);
    m.SetMainTextureOffset({0.25f, 0});
    EXPECT_EQ(m.mainTextureOffset(), glm::vec2(0.25f, 0));
    // Restored before the ASSERT, because a failing ASSERT returns at once and would leave the
    // sink pointing at a dead vector.
    Log::SetSink(nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("'Plain' has no float property '_Fill'"));
}

TEST_F(RenderData, BrokenMaterialsAreRefusedWithTheReason) {
    struct Case {
        const char* materials;
        const char* message;
    };
    // Each text becomes the value of the "materials" field. The last two differ in kind: "Missing"
    // is a proper name without a file, while "../Wall" is refused as a name.
    const Case cases[] = {
        {R"([{"floats": {"_Blend": "x"}}])", "float '_Blend' must be a number"},
        {R"([{"colour": [1, 0, 0]}])", "unknown material key 'colour'"},
        {R"([{"textures": {"_MainTex": 3}}])", "texture '_MainTex' must name a texture"},
        {R"([{"color": "#12"}])", "colour like #rrggbb"},
        {R"([{"textures": {"_MainTex": {"texture": "a", "offset": [1]}}}])", "expected 2 numbers"},
        {R"(["Missing"])", "no material file"},
        {R"(["../Wall"])", "not a material name"},
    };
    for (const Case& c : cases) {
        try {
            Load(std::string(R"([{"name": "R", "components": [{"type": "MeshRenderer", "fields": {"materials": )") +
                 c.materials + "}}]}]");
            // Reached when Load returns without throwing. ADD_FAILURE does not end the test, so
            // the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.materials;
        } catch (const SceneFileError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.materials;
        }
    }
}

TEST_F(RenderData, PrimitiveMeshesHaveTheirSizesWholeSurfacesAndOutwardFaces) {
    struct Case {
        const char* name;
        // Full width, height and depth of the bounds, not half sizes.
        glm::vec3 size;
        float area;
        glm::vec3 facing;  // zero: faces point away from the centre
    };
    const float pi = std::numbers::pi_v<float>;
    // Areas follow from a radius of 0.5. The sphere has 4 * pi * 0.25 = pi. The capsule adds a
    // middle part of height 1, another pi. The cylinder's side is 2 * pi * 0.5 * 2 = 2 * pi, and
    // its two ends add pi / 2.
    const Case cases[] = {
        {"Cube", {1, 1, 1}, 6, {}},
        {"Sphere", {1, 1, 1}, pi, {}},
        {"Capsule", {1, 2, 1}, 2 * pi, {}},
        {"Cylinder", {1, 2, 1}, 2 * pi + pi / 2, {}},
        {"Plane", {10, 0, 10}, 100, {0, 1, 0}},
        {"Quad", {1, 1, 0}, 1, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        const auto type = Mesh::ParsePrimitive(c.name);
        ASSERT_TRUE(type) << c.name;
        const auto mesh = Mesh::Primitive(*type);
        // These are ASSERTs because the loop below indexes by them: with an index count that is
        // not a multiple of three it would read past the end.
        ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
        ASSERT_EQ(mesh->uv.size(), mesh->vertices.size());
        ASSERT_EQ(mesh->triangles.size() % 3, 0u);
        ExpectNear(mesh->bounds().size(), c.size, 1e-4f, std::string(c.name) + " size");
        ExpectNear(mesh->bounds().center, glm::vec3(0), 1e-4f, std::string(c.name) + " centre");
        float area = 0;
        int inward = 0;
        for (size_t i = 0; i < mesh->triangles.size(); i += 3) {
            ASSERT_LT(std::max({mesh->triangles[i], mesh->triangles[i + 1], mesh->triangles[i + 2]}), mesh->vertices.size());
            const glm::vec3 a = mesh->vertices[mesh->triangles[i]], b = mesh->vertices[mesh->triangles[i + 1]],
                            d = mesh->vertices[mesh->triangles[i + 2]];
            // Its length is twice the triangle's area. Its direction is outward for clockwise
            // winding because the engine's axes are left-handed: +X right, +Y up, +Z forward.
            const glm::vec3 face = glm::cross(b - a, d - a);
            area += glm::length(face) / 2;
            // The shapes are centred on the origin and bulge outwards everywhere, so a triangle's
            // middle point is itself an outward direction. On the flat Plane and Quad that point
            // lies within the surface and the dot product would be 0, so they name their direction
            // instead.
            const glm::vec3 out = c.facing == glm::vec3(0) ? (a + b + d) / 3.0f : c.facing;
            // A triangle with no area gives 0 and is counted as well.
            if (glm::dot(face, out) <= 0) ++inward;
        }
        EXPECT_EQ(inward, 0) << c.name << ": every triangle winds clockwise seen from outside";
        // Flat facets fall a few per cent short of a round surface; a missing band or cap is more.
        EXPECT_NEAR(area, c.area, c.area * 0.03f) << c.name << ": no face is missing";
        for (const glm::vec3& n : mesh->normals) ASSERT_NEAR(glm::length(n), 1, 1e-4f) << c.name;
    }
    EXPECT_FALSE(Mesh::ParsePrimitive("Teapot"));
    // Compares the pointers, so both calls have to return one shared mesh and not two equal ones.
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Cube), Mesh::Primitive(PrimitiveType::Cube)) << "built once";
}

TEST_F(RenderData, RoundPrimitivesHaveCoarserShapesInsideThemByNoMoreThanTheirError) {
    struct Case {
        PrimitiveType type;
        float core;  // half the length of the line the surface keeps 0.5 from (the sphere's is a point)
        bool caps;   // flat ends, which the coarser shape keeps exactly
    };
    // The capsule is 2 tall with a radius of 0.5, which leaves a core line from -0.5 to 0.5. The
    // cylinder's core is its whole axis, from -1 to 1.
    const Case cases[] = {{PrimitiveType::Sphere, 0, false}, {PrimitiveType::Capsule, 0.5f, false},
                          {PrimitiveType::Cylinder, 1, true}};
    for (const Case& c : cases) {
        const auto fine = Mesh::Primitive(c.type);
        const auto coarser = Mesh::CoarserOf(*fine);
        ASSERT_TRUE(coarser) << fine->name;
        const Mesh& mesh = *coarser->mesh;
        EXPECT_LE(mesh.triangles.size() * 2, fine->triangles.size()) << fine->name << ": half the triangles or fewer";
        ExpectNear(mesh.bounds().size(), fine->bounds().size(), 1e-4f, fine->name + " size");
        // The error is given per axis. A cylinder's ends and length stay exact, so its y error is
        // 0, and x stands for the round part of every shape.
        const float error = coarser->error.x;
        EXPECT_EQ(coarser->error, c.caps ? glm::vec3(error, 0, error) : glm::vec3(error)) << fine->name << ": a cylinder strays only across its length";
        float deepest = 0;  // how far in from the round surface a face's plane passes
        for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
            const glm::vec3 a = mesh.vertices[mesh.triangles[i]], b = mesh.vertices[mesh.triangles[i + 1]],
                            d = mesh.vertices[mesh.triangles[i + 2]];
            const glm::vec3 n = glm::normalize(glm::cross(b - a, d - a));
            // Flat ends would fail the check below: for the end at y = 1 the plane passes through
            // the end of the core line, so fromCore is 0.
            if (c.caps && std::abs(n.y) > 0.99f) continue;
            // Distance from the core line to the face's plane. It changes evenly along the line,
            // so the smaller value at the two ends is the smallest anywhere. A plane 0.48 from the
            // core cuts 0.02 into the surface.
            const float fromCore = std::min(glm::dot(a - glm::vec3(0, c.core, 0), n), glm::dot(a + glm::vec3(0, c.core, 0), n));
            EXPECT_GT(fromCore, 0) << fine->name << ": faces wind outwards";
            deepest = std::max(deepest, 0.5f - fromCore);
        }
        // The error is held from both sides: it must cover the deepest cut, and it must stay below
        // 1.25 times that cut so that it is not a loose guess.
        EXPECT_LE(deepest, error + 1e-5f) << fine->name;
        EXPECT_GT(deepest, error * 0.8f) << fine->name << ": the error is not much wider than the shape's";
        EXPECT_EQ(Mesh::CoarserOf(*fine)->mesh, coarser->mesh) << "built once";
        EXPECT_FALSE(Mesh::CoarserOf(mesh)) << fine->name << ": only one step coarser";
    }
    // A cube has no round surface to simplify, so there is no coarser mesh for it.
    EXPECT_FALSE(Mesh::CoarserOf(*Mesh::Primitive(PrimitiveType::Cube)));
}

TEST_F(RenderData, RendererBoundsFollowTheirObjectAndLinesTheirPoints) {
    auto made = Load(R"([
        {"name": "Box", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 1, 1],
         "components": [{"type": "MeshRenderer", "fields": {"mesh": "Cube"}}]},
        {"name": "Path", "position": [0, 0, 5], "components": [{"type": "LineRenderer", "fields": {
            "positions": [[0, 0, 0], [4, 0, 0], [4, 2, 0]], "startWidth": 0.2, "endWidth": 0.4,
            "materials": [{"name": "Path", "floats": {"_Fill": 0}}]}}]}])");
    // Half sizes of 0.5 times the scale (2, 1, 1) give (1, 0.5, 0.5), and the turn of 90 degrees
    // about Y swaps x and z to (0.5, 0.5, 1).
    const Bounds box = made[0]->GetComponent<MeshRenderer>()->bounds();
    ExpectNear(box.center, {1, 2, 3}, 1e-5f, "box centre");
    ExpectNear(box.extents, {0.5f, 0.5f, 1}, 1e-5f, "the long side turned onto Z");

    auto* line = made[1]->GetComponent<LineRenderer>();
    ASSERT_EQ(line->positionCount(), 3);
    // The points span 4 by 2 by 0, so the half sizes are (2, 1, 0), and half the larger width, 0.4
    // / 2, is added on each axis. The object's own z of 5 plays no part until useWorldSpace is
    // turned off.
    const Bounds world = line->bounds();
    ExpectNear(world.center, {2, 1, 0}, 1e-5f, "points in world space");
    ExpectNear(world.extents, {2.2f, 1.2f, 0.2f}, 1e-5f, "half the widest width around them");
    line->useWorldSpace = false;
    ExpectNear(line->bounds().center, {2, 1, 5}, 1e-5f, "points local to the object");

    std::vector<std::string> errors;
    Log::SetSink([&](Log::Level, std::string_view m) { errors.emplace_back(m); });
    // Setting a point does not lengthen the line: an index at or past the count is logged and
    // dropped. SetPositionCount has to make room first, as below.
    line->SetPosition(3, {9, 9, 9});
    Log::SetSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("index 3 is outside its 3 points"));
    line->SetPositionCount(4);
    line->SetPosition(3, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(3), glm::vec3(9, 9, 9));
    line->material()->SetFloat("_Fill", 0.5f);
    EXPECT_FLOAT_EQ(line->sharedMaterial()->GetFloat("_Fill"), 0.5f);
}

TEST_F(RenderData, SkinnedStandInKeepsBlendShapeWeightsByName) {
    // Two shapes but one weight: the list may be shorter than the names, and the missing weight
    // reads as 0.
    auto made = Load(R"([{"name": "Baby", "components": [{"type": "SkinnedMeshRenderer",
        "fields": {"blendShapes": ["Smile", "Blink"], "blendShapeWeights": [10]}}]}])");
    auto* skin = made[0]->GetComponent<SkinnedMeshRenderer>();
    ASSERT_EQ(skin->blendShapeCount(), 2);
    EXPECT_EQ(skin->GetBlendShapeIndex("Blink"), 1);
    EXPECT_EQ(skin->GetBlendShapeIndex("Frown"), -1);
    EXPECT_EQ(skin->GetBlendShapeName(0), "Smile");
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 10);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(1), 0);
    skin->SetBlendShapeWeight(1, 80);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(1), 80);
    skin->SetBlendShapeWeight(5, 80);  // logged, ignored
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(5), 0);
    // The dump writes a weight for each shape, although the scene gave one, and the refused index
    // 5 has left no trace.
    EXPECT_EQ(ObjectSerializer::DumpComponent(skin)["blendShapeWeights"], Json::array({10.0, 80.0}));
}

TEST_F(RenderData, EveryRenderComponentSurvivesACopy) {
    auto made = Load(R"([{"name": "Rig", "components": [
        {"type": "Camera", "fields": {"fieldOfView": 54, "nearClipPlane": 0.16, "depth": 1, "cullingMask": 512,
                                      "rect": [0, 0, 0.5, 1], "clearFlags": 2, "backgroundColor": "#102030"}},
        {"type": "Light", "fields": {"type": 2, "color": [1, 0.9, 0.8], "intensity": 0.5, "range": 6, "shadows": 1}},
        {"type": "LineRenderer", "fields": {"positions": [[0, 1, 2]], "loop": true, "startColor": "#ff0000"}},
        {"type": "SkinnedMeshRenderer", "fields": {"mesh": "Capsule", "blendShapes": ["Smile"], "blendShapeWeights": [40]}},
        {"type": "VideoPlayer", "fields": {"clip": {"name": "Intro", "frameCount": 90, "frameRate": 30},
                                           "playOnAwake": false, "renderMode": 3, "targetMaterialRenderer": "Rig"}}]}])");
    GameObject* copy = Instantiate(made[0]);
    const auto& from = made[0]->components();
    const auto& to = copy->components();
    ASSERT_EQ(from.size(), to.size());
    // Compares dumps, so a field that the serializer writes but the copy loses shows up without
    // being named here.
    for (size_t i = 1; i < from.size(); ++i) {
        Json a = ObjectSerializer::DumpComponent(from[i].get()), b = ObjectSerializer::DumpComponent(to[i].get());
        // This field is meant to differ, since each player points at its own object's renderer. It
        // is taken out of both dumps and checked by itself below.
        if (a.contains("targetMaterialRenderer")) a.erase("targetMaterialRenderer"), b.erase("targetMaterialRenderer");
        EXPECT_EQ(a, b) << from[i]->GetType().name;
    }
    // Rig carries two renderers, and the LineRenderer is written before the SkinnedMeshRenderer. A
    // copy that kept the old pointer would draw its video on the original object.
    EXPECT_EQ(copy->GetComponent<VideoPlayer>()->targetMaterialRenderer.get(), copy->GetComponent<LineRenderer>())
        << "a reference inside the copied object points into the copy (its first renderer)";
    // The scene writes the light type as the number 2, which reads as Point.
    EXPECT_EQ(copy->GetComponent<Light>()->type, LightType::Point);
}

class Video : public RenderData {
protected:
    // A power of two is exact in binary, so 32 frames add up to exactly 1 second and the tests can
    // compare times without a tolerance. A step of 1/30 would drift.
    static constexpr float kFrame = 1.0f / 32;
    // The clip has 90 frames at 30 a second and so lasts 3 seconds. With playOnAwake off nothing
    // starts by itself, so the handlers are in place before any event. Each notes the frame it ran
    // in, which lets a test check order and timing together.
    VideoPlayer* MakePlayer() {
        auto made = Load(R"([{"name": "TV", "components": [{"type": "MeshRenderer", "fields": {"materials": [{"name": "Screen"}]}},
            {"type": "VideoPlayer", "fields": {"clip": {"name": "Ad", "frameCount": 90, "frameRate": 30, "width": 640, "height": 360},
             "playOnAwake": false, "renderMode": 3, "targetMaterialRenderer": "TV"}}]}])");
        VideoPlayer* p = made[0]->GetComponent<VideoPlayer>();
        p->prepareCompleted.Subscribe([this](VideoPlayer*) { events.push_back("prepared@" + std::to_string(Time::frameCount())); });
        p->started.Subscribe([this](VideoPlayer*) { events.push_back("started@" + std::to_string(Time::frameCount())); });
        p->loopPointReached.Subscribe([this](VideoPlayer*) { events.push_back("end@" + std::to_string(Time::frameCount())); });
        return p;
    }
    static void Run(int frames) { Frames(frames, kFrame); }
    std::vector<std::string> events;
};

TEST_F(Video, PreparesThenPlaysPausesAndEndsWithItsEvents) {
    VideoPlayer* p = MakePlayer();
    EXPECT_EQ(p->frameCount(), 90);
    EXPECT_FLOAT_EQ(p->frameRate(), 30);
    EXPECT_DOUBLE_EQ(p->length(), 3.0);
    // -1 stands for no current frame, before preparing and again after Stop.
    EXPECT_EQ(p->frame(), -1);
    // Preparing finishes during the next frame and not within the call, so isPrepared is still
    // false right after it.
    p->Prepare();
    EXPECT_FALSE(p->isPrepared());
    Run(1);
    EXPECT_TRUE(p->isPrepared());
    EXPECT_EQ(p->frame(), 0);
    ASSERT_NE(p->texture(), nullptr);
    EXPECT_EQ(p->texture()->width(), 640);
    EXPECT_EQ(p->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture(), p->texture())
        << "the video draws into the target renderer's material";

    p->Play();
    EXPECT_TRUE(p->isPlaying());
    // 32 frames of 1/32 make 1 second, which at 30 frames a second is video frame 30.
    Run(32);
    EXPECT_DOUBLE_EQ(p->time(), 1.0);
    EXPECT_EQ(p->frame(), 30);
    p->Pause();
    Run(16);
    EXPECT_DOUBLE_EQ(p->time(), 1.0);
    EXPECT_TRUE(p->isPaused());
    p->Play();
    // Playback has run for 32 frames and needs 96 for 3 seconds. After 63 more it stands at 95/32
    // = 2.97 seconds, one step short of the end.
    Run(63);
    EXPECT_TRUE(p->isPlaying());
    Run(1);  // three seconds of video
    EXPECT_FALSE(p->isPlaying());
    // 3 seconds times 30 would be frame 90, one past the last, so the player stays on 89.
    EXPECT_EQ(p->frame(), 89);
    // The end falls in frame 1 + 32 + 16 + 63 + 1 = 113, the 16 being the paused ones. "started"
    // appears once, so resuming after a pause does not raise it again.
    EXPECT_THAT(events, ElementsAre("prepared@1", "started@1", "end@113"));

    p->Stop();
    EXPECT_EQ(p->frame(), -1);
    EXPECT_EQ(p->texture(), nullptr);
}

TEST_F(Video, LoopsWrapAndPlayFromColdPreparesFirst) {
    VideoPlayer* p = MakePlayer();
    p->isLooping = true;
    // Play on an unprepared player prepares first, so isPlaying stays false until the next frame.
    p->Play();
    EXPECT_FALSE(p->isPlaying());
    Run(1);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_DOUBLE_EQ(p->time(), 0) << "the frame that prepares does not play";
    p->SetFrame(75);
    EXPECT_DOUBLE_EQ(p->time(), 2.5);
    // Starting from 75 / 30 = 2.5 seconds, one more second gives 3.5, which wraps to 0.5. The end
    // is passed after 16 frames, in frame 1 + 16 = 17, and raises its event although the video
    // loops.
    Run(32);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_DOUBLE_EQ(p->time(), 0.5);
    EXPECT_THAT(events, ElementsAre("prepared@1", "started@1", "end@17"));

    p->timeUpdateMode = VideoTimeUpdateMode::GameTime;
    Time::SetTimeScale(0);
    Run(8);
    EXPECT_DOUBLE_EQ(p->time(), 0.5) << "on game time, a paused game holds the video";
    p->timeUpdateMode = VideoTimeUpdateMode::RealTime;
    // The time scale is still 0 here, yet 8 frames of 1/32 add 0.25 seconds because real time
    // ignores it.
    Run(8);
    EXPECT_DOUBLE_EQ(p->time(), 0.75);
}

// Uses no fixture, so nothing else resets the engine around it: the test does so on entry and
// again at the end. In between it changes one thing per module and checks that each is back.
TEST(EngineModules, ResetAllBringsEveryModuleBackToItsStart) {
    Runtime::ResetAll();
    Application::SetPaths(std::filesystem::temp_directory_path().string(), std::string(WENDMOOR_TEST_DIR) + "/fixtures");
    RenderSettings::current().fog = true;
    RenderSettings::current().lightmaps.push_back({Texture::Named("night_0"), nullptr});
    Camera::SetScreenSize(800, 600);
    // Holding the old pointer keeps its memory in use, so the material loaded after the reset
    // cannot get the same address by chance. The same goes for door.
    const auto wall = Material::Load("Wall");
    // A change in memory alone. Reading 0.25 again after the reset shows that the material was
    // loaded afresh from its file.
    wall->SetFloat("_Blend", 1);
    const auto door = AnimatorController::Load("door");
    AudioListener::SetPause(true);
    AudioListener::SetVolume(0.3f);
    AudioClip::Add(std::make_shared<AudioClip>("voice", 8000, std::vector<float>(8, 0)));
    BuildList::Load(std::string(WENDMOOR_TEST_DIR) + "/fixtures");
    // Makes sure there are scenes to clear, since otherwise the check for 0 below would pass
    // without proving anything.
    ASSERT_GT(BuildList::sceneCountInBuildSettings(), 0);

    Runtime::ResetAll();
    EXPECT_FALSE(RenderSettings::current().fog);
    EXPECT_TRUE(RenderSettings::current().lightmaps.empty());
    EXPECT_EQ(Camera::screenWidth(), 1920);
    EXPECT_NE(Material::Load("Wall"), wall);
    EXPECT_FLOAT_EQ(Material::Load("Wall")->GetFloat("_Blend"), 0.25f);
    EXPECT_NE(AnimatorController::Load("door"), door);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
    EXPECT_EQ(AudioClip::Find("voice"), nullptr);
    EXPECT_EQ(BuildList::sceneCountInBuildSettings(), 0) << "a scene asked for by the next test would load";
    // The checks above have loaded Wall and door again, so one more reset keeps them from the next
    // test.
    Runtime::ResetAll();
}

}  // namespace
}  // namespace wm::test
