// Which surfaces static batches take, and that the picture a camera draws with them holds every
// shown surface once, where it is now: hidden, moved, recoloured or destroyed ones leave their
// batch in the same frame. No window is needed: batches are built on the CPU.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/DrawList.h"
#include "engine/render/gl/StaticBatches.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

const Json kRed = {{"color", {1, 0, 0}}};

// A surface as the camera draws it: the centre of its corners in world space, and its colour.
struct Drawn {
    glm::vec3 centre;
    glm::vec4 color;
    // Tells a surface taken out of a batch from one the list draws by itself.
    bool batched;
};

class StaticBatchesTest : public EngineFixture {
protected:
    // Two tests call this again after a reset, so it must replace everything the fixture holds:
    // the old batches and the old camera belong to a world that has been cleared.
    void SetUp() override {
        EngineFixture::SetUp();
        batches_ = StaticBatches{};
        GameObject* go = GameObject::Create("Eye");
        // The eye looks along +z from here, so boxes around the origin are in view and those below
        // z = -10 are behind it.
        go->transform()->SetPosition({0, 0, -10});
        camera_ = go->AddComponent<Camera>();
    }
    // Each call makes materials of its own, so recolouring the shared material of one box leaves
    // the others alone. No mesh is set, and Picture relies on the box being the cube primitive.
    static MeshRenderer* Box(const std::string& name, glm::vec3 at, std::vector<Json> materials = {kRed}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* r = go->AddComponent<MeshRenderer>();
        std::vector<std::shared_ptr<Material>> list;
        for (const Json& m : materials) list.push_back(Material::FromJson(m));
        r->SetSharedMaterials(std::move(list));
        return r;
    }
    void Settle() {
        // Runs kSettleFrames + 1 updates, one more than the number of still frames, so the update
        // that first sees a surface in its place does not leave it short. The argument true asks
        // for lit batches.
        for (int i = 0; i <= StaticBatches::kSettleFrames; ++i) batches_.Update(true);
    }
    // Every surface the camera draws, each batch split back into its surfaces.
    std::vector<Drawn> Picture() const {
        const DrawList list = DrawList::Collect(*camera_, &batches_);
        std::vector<DrawItem> items = list.opaque;
        items.insert(items.end(), list.blended.begin(), list.blended.end());
        std::vector<Drawn> drawn;
        for (const DrawItem& item : items) {
            if (!item.batch) {
                const Color& c = item.style.color;
                // The model's last column is its translation, which is the centre for a mesh built
                // around its own origin.
                drawn.push_back({glm::vec3(item.model[3]), {c.r, c.g, c.b, c.a}, false});
                continue;
            }
            // A batch holds its surfaces' vertices one after another. Cutting it into pieces of
            // this size is right only while every surface in it is a cube, so tests with other
            // meshes must not use Picture.
            const size_t corners = Mesh::Primitive(PrimitiveType::Cube)->vertices.size();
            const std::vector<BatchVertex>& v = item.batch->vertices;
            for (size_t first = 0; first < v.size(); first += corners) {
                glm::vec3 sum(0);
                for (size_t i = first; i < first + corners; ++i) sum += v[i].position;
                // The mean of a cube's corners is its centre. The colour is read from the first
                // vertex and stands for the whole surface.
                drawn.push_back({sum / static_cast<float>(corners), v[first].color, true});
            }
        }
        return drawn;
    }
    // How many times the picture draws a surface centred at `at`.
    int TimesDrawnAt(glm::vec3 at) const {
        const auto pic = Picture();
        return static_cast<int>(
            std::count_if(pic.begin(), pic.end(), [&](const Drawn& d) { return glm::length(d.centre - at) < 1e-4f; }));
    }
    Camera* camera_ = nullptr;
    StaticBatches batches_;
};

TEST_F(StaticBatchesTest, PlainOpaqueSurfacesThatStayStillAreBatchedOthersDrawnByThemselves) {
    struct Case {
        const char* what;
        std::vector<Json> materials;
        bool batched;
    };
    // Batching needs a single opaque, untextured material. Two plain materials on one surface rule
    // it out as well, since they have to be drawn in order.
    const Case cases[] = {
        {"plain colour", {kRed}, true},
        {"steady glow", {{{"color", {0, 0, 0}}, {"colors", {{"_EmissionColor", {0, 1, 0, 1}}}}}}, true},
        {"see-through", {{{"color", {1, 1, 1, 0.5}}}}, false},
        {"textured", {{{"textures", {{"_MainTex", {{"texture", "wood"}}}}}}}, false},
        {"with an outline over it", {kRed, {{"colors", {{"_OutlineColor", {0, 1, 0, 1}}}}, {"floats", {{"_OutlineWidth", 2}}}}},
         false},
        {"two surfaces drawn in order", {kRed, kRed}, false},
    };
    for (const Case& c : cases) {
        // Each case starts in an empty world; a box left from the case before would stand at the
        // same place and be counted too.
        Runtime::ResetAll();
        SetUp();
        MeshRenderer* r = Box(c.what, {0, 0, 0}, c.materials);
        Settle();
        EXPECT_EQ(batches_.Covers(r), c.batched) << c.what;
        // Either way each material draws it once.
        EXPECT_EQ(TimesDrawnAt({0, 0, 0}), static_cast<int>(c.materials.size())) << c.what;
    }
}

TEST_F(StaticBatchesTest, ASurfaceJoinsOnlyAfterStayingStill) {
    MeshRenderer* r = Box("Swinging", {0, 0, 0});
    // The box moves a hundredth of a unit a frame, for five times the settling time. Even so small
    // a step has to start the wait again, or the box would be taken in on the way.
    for (int i = 0; i < 5 * StaticBatches::kSettleFrames; ++i) {
        r->transform()->SetPosition({0, 0.01f * static_cast<float>(i), 0});
        batches_.Update(true);
        ASSERT_FALSE(batches_.Covers(r)) << "frame " << i;
    }
    EXPECT_TRUE(batches_.batches().empty());
    Settle();
    EXPECT_TRUE(batches_.Covers(r));
}

TEST_F(StaticBatchesTest, AChangedSurfaceLeavesItsBatchInTheSameFrameAndComesBackWhenStill) {
    struct Case {
        const char* what;
        std::function<void(MeshRenderer*)> change;
        glm::vec3 newPlace;
        // An all-zero colour marks the cases in which the surface is gone, and their newPlace is
        // not used.
        glm::vec4 newColor;  // none: no longer drawn
    };
    const glm::vec4 red(1, 0, 0, 1);
    const Case cases[] = {
        {"moved", [](MeshRenderer* r) { r->transform()->SetPosition({2, 0, 0}); }, {2, 0, 0}, red},
        {"moved by its parent",
         [](MeshRenderer* r) {
             GameObject* parent = GameObject::Create("Tray");
             r->transform()->SetParent(parent->transform());
             parent->transform()->SetPosition({0, 1, 0});
         },
         {0, 1, 0}, red},
        {"recoloured", [](MeshRenderer* r) { r->material()->SetColor({0, 0, 1, 1}); }, {0, 0, 0}, {0, 0, 1, 1}},
        {"its shared material recoloured", [](MeshRenderer* r) { r->sharedMaterial()->SetColor({0, 0, 1, 1}); },
         {0, 0, 0}, {0, 0, 1, 1}},
        {"hidden", [](MeshRenderer* r) { r->gameObject()->SetActive(false); }, {}, {}},
        {"renderer off", [](MeshRenderer* r) { r->SetEnabled(false); }, {}, {}},
        {"destroyed", [](MeshRenderer* r) { World::DestroyImmediate(r->gameObject()); }, {}, {}},
    };
    for (const Case& c : cases) {
        Runtime::ResetAll();
        SetUp();
        // This box shares the batch with the one that changes, so the test also sees whether a
        // neighbour is lost or drawn twice when the batch is remade.
        MeshRenderer* stays = Box("Stays", {1, 0, 0});
        MeshRenderer* changes = Box("Changes", {0, 0, 0});
        Settle();
        ASSERT_TRUE(batches_.Covers(changes)) << c.what;
        ASSERT_EQ(batches_.batches().size(), 1u) << c.what;

        c.change(changes);
        // A single update must be enough: from here on the picture may no longer show the old
        // place or colour.
        batches_.Update(true);
        EXPECT_TRUE(batches_.Covers(stays)) << c.what;
        EXPECT_EQ(TimesDrawnAt({1, 0, 0}), 1) << c.what;
        const auto pic = Picture();
        const bool shown = c.newColor != glm::vec4(0);
        EXPECT_EQ(pic.size(), shown ? 2u : 1u) << c.what;
        // Recoloured boxes stay at the origin, so the check that the old place is empty applies
        // only to those that moved.
        if (c.newPlace != glm::vec3(0)) EXPECT_EQ(TimesDrawnAt({0, 0, 0}), 0) << c.what;
        // The rest would look at `changes` again, which after the "destroyed" case points to an
        // object that no longer exists.
        if (!shown) continue;
        EXPECT_EQ(TimesDrawnAt(c.newPlace), 1) << c.what;
        for (const Drawn& d : pic)
            if (glm::length(d.centre - c.newPlace) < 1e-4f) EXPECT_EQ(d.color, c.newColor) << c.what;

        // Left still again, the box goes back into a batch with its new place and colour, and
        // nothing is drawn singly any more.
        Settle();
        EXPECT_TRUE(batches_.Covers(changes)) << c.what;
        EXPECT_EQ(TimesDrawnAt(c.newPlace), 1) << c.what;
        for (const Drawn& d : Picture()) EXPECT_TRUE(d.batched) << c.what;
    }
}

TEST_F(StaticBatchesTest, AHiddenSurfaceComesBackWhenShownAgain) {
    MeshRenderer* r = Box("Toy", {0, 0, 0});
    Box("Shelf", {1, 0, 0});
    Settle();
    r->gameObject()->SetActive(false);
    batches_.Update(true);
    EXPECT_EQ(TimesDrawnAt({0, 0, 0}), 0);
    r->gameObject()->SetActive(true);
    // Shown again, the box is drawn by itself in this very frame, so there is no gap in the
    // picture while it waits to rejoin.
    batches_.Update(true);
    EXPECT_EQ(TimesDrawnAt({0, 0, 0}), 1);
    // Its earlier membership does not count: it has to stay still for the full time once more.
    EXPECT_FALSE(batches_.Covers(r));
    Settle();
    EXPECT_EQ(TimesDrawnAt({0, 0, 0}), 1);
    EXPECT_TRUE(batches_.Covers(r));
}

TEST_F(StaticBatchesTest, BatchesArePerPatchLayerAndShaderAndCulledLikeSurfaces) {
    // Two cells apart, boxes cannot fall into the same patch, whatever the cell size is.
    const float far = StaticBatches::kCellSize * 2;
    Box("Here", {0, 0, 0});
    Box("Beside", {0.5f, 2, 0});
    Box("Next patch", {0, 0, far});
    Box("Behind the eye", {0, 0, -10 - far});
    Box("Hands", {0, 1, 0})->gameObject()->SetLayer(8);
    Settle();
    // Here and Beside share one; the others have one each.
    EXPECT_EQ(batches_.batches().size(), 4u);

    // All layers but 8. Of the five boxes, "Hands" goes by its layer and "Behind the eye" by its
    // place, which leaves three.
    camera_->cullingMask = ~(1 << 8);
    std::vector<glm::vec3> centres;
    for (const Drawn& d : Picture()) centres.push_back(d.centre);
    EXPECT_EQ(centres.size(), 3u);  // what is behind the eye and on the hands' layer is left out
    EXPECT_EQ(TimesDrawnAt({0, 1, 0}), 0);
    EXPECT_EQ(TimesDrawnAt({0, 0, -10 - far}), 0);

    // Now layer 8 alone: the same batches serve a second mask without an update, as the choice is
    // made when the list is collected.
    camera_->cullingMask = 1 << 8;
    EXPECT_EQ(TimesDrawnAt({0, 1, 0}), 1);
    EXPECT_EQ(Picture().size(), 1u);
}

TEST_F(StaticBatchesTest, AFarCameraDrawsSmallRoundThingsCoarserAndBigOnesAsTheyAre) {
    // The choice of the coarser shape depends on how large its error is in pixels, so the screen
    // size is fixed first.
    Camera::SetScreenSize(1280, 720);
    const auto sphere = Mesh::Primitive(PrimitiveType::Sphere);
    const auto coarser = Mesh::CoarserOf(*sphere);
    ASSERT_TRUE(coarser);
    const auto round = [&](const char* name, glm::vec3 at, float size) {
        MeshRenderer* r = Box(name, at);
        // The mesh and the scale are set before the first update, so the batch is built from
        // spheres of the final size.
        r->mesh = sphere;
        r->transform()->SetLocalScale(glm::vec3(size));
    };
    round("Bead", {0, 0, 0}, 0.1f);
    round("Ball", {1, 0, 0}, 1);
    Settle();
    ASSERT_EQ(batches_.batches().size(), 1u);
    const StaticBatch& batch = batches_.batches().begin()->second;
    const size_t beadFar = coarser->mesh->triangles.size(), ballNear = sphere->triangles.size();
    // The near indices hold both spheres in full; the far ones take the coarser shape for the bead
    // alone.
    EXPECT_EQ(batch.indices.size(), 2 * ballNear);
    EXPECT_EQ(batch.farIndices.size(), beadFar + ballNear) << "the ball strays too far to take the coarser shape";
    // The error shrinks with the surface: at scale 0.1 the bead strays a tenth of what the unit
    // sphere would.
    EXPECT_NEAR(batch.farError, coarser->error.x * 0.1f, 1e-6f);

    struct Case {
        float eyeZ;  // the batch's nearest side is at z = -0.5
        bool far;
    };
    // Half a pixel at 720 pixels high and 60 degrees is 0.8 mm a metre away; the bead strays 5.4 mm.
    for (const Case& c : {Case{-3, false}, Case{-5, false}, Case{-9, true}, Case{-30, true}}) {
        // 5.4 mm at 0.8 mm a metre puts the switch at about 6.75 m. An eye at -5 is 4.5 m from the
        // batch's near side and keeps the full shape; one at -9 is 8.5 m away and takes the
        // coarser.
        camera_->transform()->SetPosition({0, 0, c.eyeZ});
        const DrawList list = DrawList::Collect(*camera_, &batches_);
        ASSERT_EQ(list.opaque.size(), 1u);
        EXPECT_EQ(list.opaque[0].far, c.far) << "eye at z " << c.eyeZ;
    }
}

TEST_F(StaticBatchesTest, ALightGoingOnOrOffRebuildsWithTheOtherShader) {
    Box("Box", {0, 0, 0});
    Settle();
    ASSERT_EQ(batches_.batches().size(), 1u);
    EXPECT_TRUE(batches_.batches().begin()->second.features.lit);
    // One update with the light off drops the lit batch at once, and the box is drawn singly until
    // it has settled again.
    batches_.Update(false);
    EXPECT_TRUE(batches_.batches().empty());
    EXPECT_EQ(TimesDrawnAt({0, 0, 0}), 1);
    // Settle always passes true, so the wait is written out here with false.
    for (int i = 0; i <= StaticBatches::kSettleFrames; ++i) batches_.Update(false);
    ASSERT_EQ(batches_.batches().size(), 1u);
    EXPECT_FALSE(batches_.batches().begin()->second.features.lit);
    EXPECT_EQ(batches_.TakeRetired().size(), 1u);  // the lit batch's upload is to be freed
}

}  // namespace
}  // namespace wm::test
