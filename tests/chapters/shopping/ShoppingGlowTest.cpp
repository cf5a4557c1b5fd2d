// The supermarket's glow: one object glows at a time, whatever the level; an id outside the
// list changes nothing; the house wardrobe opened in the first level lights the blanket.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chapters/house/OpenWardrobe.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "player/GlowingMaterial_Setting.h"
#include "support/EngineFixture.h"

namespace {

using Shop = ReferenceManager_Shoping;

// Gives the controller three highlight targets with a paint material each and one glow material
// shared between them, then lights them through EnableGlow or through the wardrobe. A target
// counts as lit when the glow has joined its renderer's materials. The current level and the
// previous glow id are static on the controller, so the tests set the level themselves before
// lighting anything.
class ShoppingGlow : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        shop = wm::GameObject::Create("Shop")->AddComponent<Shop>();
        for (int i = 0; i < 3; ++i) shop->highlightedObjects.push_back(Glowing());
        Frames(1);
    }
    wm::GameObject* Glowing() {
        wm::GameObject* o = wm::GameObject::Create("Target");
        auto* renderer = o->AddComponent<wm::MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<wm::Material>("paint"));
        auto* glow = o->AddComponent<GlowingMaterial_Setting>();
        glow->all_Renders = {renderer};
        glow->_Glow = glowMaterial;
        return o;
    }
    // Lit means exactly two materials with the glow last, so a glow added twice would fail too.
    bool Glows(int id) const {
        const auto& list = shop->highlightedObjects[static_cast<size_t>(id)]->GetComponent<wm::MeshRenderer>()->sharedMaterials();
        return list.size() == 2 && list.back() == glowMaterial;
    }

    std::shared_ptr<wm::Material> glowMaterial = std::make_shared<wm::Material>("glow");
    Shop* shop = nullptr;
};

TEST_F(ShoppingGlow, OneObjectGlowsAtATimeInEveryLevelAndAnIdOutsideTheListChangesNothing) {
    Shop::currentLevel = VariableConstants::LEVEL_MARKET_TV_ON_WALL;
    shop->EnableGlow(0, false);
    EXPECT_TRUE(Glows(0)) << "no level keeps the glow off";
    shop->EnableGlow(2, true);
    EXPECT_FALSE(Glows(0));
    EXPECT_TRUE(Glows(2));
    // With three targets, 3 is the first index past the end and -1 lies before the start. The
    // remembered id must stay 2 so that it still names the object that is lit.
    for (int outside : {3, -1}) {
        shop->EnableGlow(outside, true);
        EXPECT_TRUE(Glows(2)) << outside;
        EXPECT_EQ(Shop::previous_glow_id, 2);
    }
}

TEST_F(ShoppingGlow, TheWardrobeOpenedInTheFirstLevelLightsTheBlanketOnly) {
    struct Case {
        int level;
        bool lit;
    };
    for (const Case c : {Case{VariableConstants::LEVEL_MARKET_BLANKET_PURSE_CARD, true},
                         Case{VariableConstants::LEVEL_MARKET_BUY_BOOK, false}}) {
        SCOPED_TRACE(c.level);
        // Puts out what the first case lit, so the second case's dark blanket is the result of its
        // level.
        shop->DisableGlow(1);
        Shop::currentLevel = c.level;
        auto* wardrobe = wm::GameObject::Create("Wardrobe")->AddComponent<OpenWardrobe>();
        // The wardrobe's state is static, so a new wardrobe object alone would not give the second
        // case a fresh start.
        OpenWardrobe::Reset();
        wardrobe->PickUpItem();
        EXPECT_EQ(Glows(1), c.lit);
    }
}

}  // namespace
