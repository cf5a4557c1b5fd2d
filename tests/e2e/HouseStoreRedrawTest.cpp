// The store opened from inside a house level redraws the house's looks once per visit: the
// save on closing redraws it, however often the store was opened, and the close adds nothing.

#include <gtest/gtest.h>

#include <string>

#include "chapters/house/ReferenceManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "frontend/HomeSceneFixture.h"
#include "frontend/StorePanel.h"

namespace {

using VC = VariableConstants;

constexpr const char* kFloor = "Environment/Kitchen/KitchenFloor";
constexpr const char* kTiles = "Store/Textures/rooms_kitchen_terracotta_clean";

class HouseStoreRedraw : public wm::test::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        wm::PlayerPrefs::SetInt(VC::CONTROL_TUTORIAL, 1);
        wm::PlayerPrefs::SetInt("mcutscene", 1);
        Open(0, 1);
        ASSERT_TRUE(wm::SceneManager::LoadNow(*wm::BuildList::ByIndex(1), wm::LoadSceneMode::Single));
        Frames(60 * 4);  // the story's fade and the level's start
        ASSERT_NE(ReferenceManager::Instance(), nullptr);
        auto* floor = wm::World::FindByPath(kFloor);
        auto* renderer = floor ? floor->GetComponent<wm::Renderer>() : nullptr;
        ASSERT_TRUE(renderer && renderer->sharedMaterial());
        floor_ = renderer->sharedMaterial().get();
        // Terracotta tiles chosen in the store's kitchen floors.
        auto& tiles = StorePanel::Instance()->all_store_data[2].categories[1].store_cat_items;
        for (size_t i = 0; i < tiles.size(); ++i) tiles[i].is_selected = i == 3;
    }

    void TearDown() override {
        StorePanel::OnCoinsGiven.Unsubscribe(look_);
        HomeSceneFixture::TearDown();
    }

    // One look at the floor: a redraw since the last look counts, and the floor is stripped
    // again so that the next redraw shows.
    void Look() {
        const auto texture = floor_->mainTexture();
        if (texture && texture->name() == kTiles) ++redraws;
        floor_->SetMainTexture(nullptr);
    }

    wm::Material* floor_ = nullptr;
    int look_ = 0;
    int redraws = 0;
};

TEST_F(HouseStoreRedraw, AStoreVisitFromTheLevelRedrawsTheHouseOnce) {
    // A look after whatever the house subscribed at its start, then after the store's save,
    // then after its close.
    look_ = StorePanel::OnCoinsGiven.Subscribe([this] { Look(); });
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        Press("PlayScreen/StoreButton");
        const auto houseClose = StoreManager::OnCloseEvent;
        ASSERT_TRUE(houseClose);
        StoreManager::OnCloseEvent = [this, houseClose] {
            Look();
            houseClose();
        };
        floor_->SetMainTexture(nullptr);
        redraws = 0;
        Press("GameManager/StoreCanvas/StorePanel/Close");
        Frames(5);
        Look();
        EXPECT_EQ(redraws, 1);
        EXPECT_FALSE(ReferenceManager::Instance()->isPaused) << "the close resumed the level";
    }
}

}  // namespace
