// The target glow: adding and taking away the glow material, and its shared pulse.

#include <memory>
#include <string>
#include <vector>

#include "chapters/house/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "player/GlowingMaterial_Setting.h"
#include "player/OutlineAnimation2.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

using MaterialList = GlowingMaterial_Setting::MaterialList;

// Turns a material list into names for readable comparisons. An empty slot becomes "null" instead
// of being dereferenced.
std::vector<std::string> Names(const MaterialList& list) {
    std::vector<std::string> names;
    for (const auto& m : list) names.push_back(m ? m->name : "null");
    return names;
}

// One glow material is shared by the pulse, which animates its alpha, and by the targets, which
// get it added to their lists. The pulse sits under the camera that the house holds as fpsCamera,
// and without that camera nothing is added.
class Glow : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        glowMaterial = std::make_shared<Material>("DecayMaterial");
        glowMaterial->SetColor("_Color", {1, 0.8f, 0, 0});
        GameObject* cam = GameObject::Create("Camera");
        pulse = GameObject::Create("Pulse", cam->transform())->AddComponent<OutlineAnimation2>();
        pulse->GlowMaterial = glowMaterial;
        // The component exists before its material is assigned. Switching it off and on makes it
        // go through enabling again with the material in place.
        pulse->SetEnabled(false);
        pulse->SetEnabled(true);
        house = GameObject::Create("House")->AddComponent<ReferenceManager>();
        house->fpsCamera = cam;
    }
    // Builds an object with the given numbers of plain and skinned renderers. A plain one has a
    // single material and a skinned one has two, so adding the glow is tested on lists of
    // different lengths.
    GlowingMaterial_Setting* Target(int meshes, int skins) {
        GameObject* g = GameObject::Create("Target");
        auto* glow = g->AddComponent<GlowingMaterial_Setting>();
        for (int i = 0; i < meshes; ++i) {
            auto* r = GameObject::Create("Mesh" + std::to_string(i), g->transform())->AddComponent<MeshRenderer>();
            r->SetSharedMaterials({std::make_shared<Material>("Wood" + std::to_string(i))});
            glow->all_Renders.emplace_back(r);
        }
        for (int i = 0; i < skins; ++i) {
            auto* r = GameObject::Create("Skin" + std::to_string(i), g->transform())->AddComponent<SkinnedMeshRenderer>();
            r->SetMaterials({std::make_shared<Material>("Skin"), std::make_shared<Material>("Cloth")});
            glow->all_skin_Renders.emplace_back(r);
        }
        return glow;
    }
    float Alpha() const { return glowMaterial->GetColor("_Color").a; }

    std::shared_ptr<Material> glowMaterial;
    OutlineAnimation2* pulse = nullptr;
    ReferenceManager* house = nullptr;
};

TEST_F(Glow, AddAddRemoveLeavesEveryRendererAsItWas) {
    auto* glow = Target(2, 1);
    // A copy of the list taken before the glow. It holds the same shared pointers, so the
    // comparison at the end asks for the very same materials and not just equal names.
    const MaterialList mesh0 = glow->all_Renders[0]->sharedMaterials();
    glow->Add_Glowing();
    EXPECT_THAT(Names(glow->all_Renders[0]->sharedMaterials()), ::testing::ElementsAre("Wood0", "DecayMaterial"));
    EXPECT_THAT(Names(glow->all_skin_Renders[0]->materials()), ::testing::ElementsAre("Skin", "Cloth", "DecayMaterial"));
    // Adding twice and removing once has to be enough, so the second call must neither append
    // again nor replace the saved lists with glowing ones.
    glow->Add_Glowing();
    EXPECT_EQ(glow->all_Renders[1]->sharedMaterials().size(), 2u) << "a glowing object gets nothing more";
    glow->Remove_Glowing();
    EXPECT_EQ(glow->all_Renders[0]->sharedMaterials(), mesh0);
    EXPECT_THAT(Names(glow->all_Renders[1]->sharedMaterials()), ::testing::ElementsAre("Wood1"));
    EXPECT_THAT(Names(glow->all_skin_Renders[0]->materials()), ::testing::ElementsAre("Skin", "Cloth"));
}

// The first renderer stands for the whole object: if it already carries the glow, the others are
// left as they are, even though they don't have it.
TEST_F(Glow, AnObjectWhoseFirstRendererGlowsGetsNothingAdded) {
    auto* glow = Target(2, 1);
    glow->all_Renders[0]->SetSharedMaterials({std::make_shared<Material>("Wood"), glowMaterial});
    glow->Add_Glowing();
    EXPECT_EQ(glow->all_Renders[1]->sharedMaterials().size(), 1u);
    EXPECT_EQ(glow->all_skin_Renders[0]->materials().size(), 2u);
}

// Nothing was added through Add_Glowing here, so there is no list to go back to and the materials
// are picked out by name. That also catches the "(Instance)" copy, and the rest keep their order.
TEST_F(Glow, RemoveWithoutASavedListDropsEveryDecayMaterial) {
    auto* glow = Target(0, 1);
    glow->all_skin_Renders[0]->SetMaterials({std::make_shared<Material>("Skin"),
                                             std::make_shared<Material>("DecayMaterial (Instance)"),
                                             std::make_shared<Material>("Cloth"), glowMaterial});
    glow->Remove_Glowing();
    EXPECT_THAT(Names(glow->all_skin_Renders[0]->materials()), ::testing::ElementsAre("Skin", "Cloth"));
}

TEST_F(Glow, NothingHappensWithoutAChapterCamera) {
    house->fpsCamera = nullptr;
    auto* glow = Target(1, 0);
    glow->Add_Glowing();
    EXPECT_EQ(glow->all_Renders[0]->sharedMaterials().size(), 1u);
}

// After the wait the alpha changes by one frame time per frame, that is by 1 a second: 45 frames
// bring it to 0.75, and 40 frames of falling leave 0.75 - 0.667, about 0.083. The tolerances allow
// the turns to fall a frame or so off.
TEST_F(Glow, AlphaWaitsHalfASecondThenRisesToThreeQuartersAndFalls) {
    const float dt = 1.0f / 60;
    Frames(30);
    EXPECT_NEAR(Alpha(), 0, dt + 1e-4) << "the pulse waits 0.5 s";
    Frames(45);
    EXPECT_NEAR(Alpha(), 0.75f, 2 * dt);
    // Kept as measured, so the next check compares with the height really reached and not with the
    // nominal 0.75.
    const float top = Alpha();
    Frames(10);
    EXPECT_LT(Alpha(), top) << "then falls";
    Frames(30);
    EXPECT_NEAR(Alpha(), 0.75f - 40 * dt, 3 * dt);
}

}  // namespace
}  // namespace wm::test
