/*
 * Builds a scene of decoration spots in code, then checks which spots are shown at the start and
 * how each placement ends. SetUp opens the store first, because the resource names come from its
 * reward list, and keeps the manager inactive while its spots are filled in. A test can then set
 * the owned and placed flags before Open activates the manager, which reads them at its start.
 * Placements are asked for through the store or on the manager directly, and their end is seen in
 * the callback count, the screen, the camera and the spot.
 */
#include <gtest/gtest.h>

#include <string>

#include "frontend/RewardItemsManager.h"
#include "frontend/StoreFixture.h"

namespace {

using VC = VariableConstants;

// A house-like scene: the store, a screen canvas, the placement camera and spots for the
// decorations 0 to 29, each a spot with a placement and its two pose children.
class RewardPlacement : public wm::test::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        OpenStore(0, 0);
        screen = wm::GameObject::Create("Screen");
        wm::GameObject* root = wm::GameObject::Create("Rewards");
        root->SetActive(false);
        manager = root->AddComponent<RewardItemsManager>();
        manager->placeItemCamera = wm::GameObject::Create("PlacementCamera");
        manager->canvases = {{screen, false}};
        // The crib's id is the last one, so the loop includes it. Entries are pushed in id order,
        // which makes an id its own index in rewardItemDatas; SpotOf and the tests depend on that.
        for (int id = 0; id <= VC::CRIB_REWARD_ID; ++id) {
            wm::GameObject* spot = wm::GameObject::Create("Spot" + std::to_string(id));
            auto* placement = spot->AddComponent<RewardItemPlacement>();
            placement->camTransform =
                wm::GameObject::Create("From", spot->transform())->transform();
            placement->camTransformTarget =
                wm::GameObject::Create("To", spot->transform())->transform();
            const std::string name = store->rewardList[id].store_image;
            manager->rewardItemDatas.push_back(
                {id, "Store/Decorations/" + name, spot->transform(), true});
        }
    }
    void Open() {
        manager->gameObject()->SetActive(true);
        Frames(1);
    }
    wm::GameObject* SpotOf(int id) { return manager->rewardItemDatas[id].parent->gameObject(); }

    RewardItemsManager* manager = nullptr;
    wm::Ref<wm::GameObject> screen;
};

TEST_F(RewardPlacement, PlacedDecorationsAreInTheirSpotsAtTheStartAndTheCribStaysHidden) {
    store->Reward(3)->is_unlocked = store->Reward(3)->isPlaced = true;
    store->Reward(5)->is_unlocked = true;
    Open();
    EXPECT_TRUE(SpotOf(3)->activeSelf());
    // Two of the three children are the camera poses made in SetUp, and the third is the
    // decoration itself.
    EXPECT_EQ(SpotOf(3)->transform()->childCount(), 3);
    EXPECT_FALSE(SpotOf(5)->activeSelf()) << "owned, not placed";
    EXPECT_FALSE(SpotOf(VC::CRIB_REWARD_ID)->activeSelf());
    EXPECT_EQ(SpotOf(VC::CRIB_REWARD_ID)->transform()->childCount(), 3) << "created, hidden";
}

// Every placement ends with the screens back and its caller told, whether the decoration
// arrives, never arrives, or its spot cannot show it.
TEST_F(RewardPlacement, EveryPlacementEndsWithTheScreensBackAndItsCallerTold) {
    struct Case {
        const char* what;
        int id;
        std::string path;  // the spot's resource, "" as shipped
        bool canShow, custom;
        float seconds;  // by when done has come
        bool spotShown;
    };
    const Case cases[] = {
        {"a decoration drops in", 4, "", true, false, 3, true},
        {"a decoration that never arrives", 4, "Store/Decorations/missing", true, false, 4, false},
        {"a spot that cannot show it, for a custom placement", 4, "", false, true, 0.1f, false},
        {"a custom placement hides its spot again", 6, "", true, true, 3, false},
    };
    for (const Case& c : cases) {
        // Each row gets a fresh store, manager and spots, so nothing a row changes can reach the
        // next. The manager is opened before the reward is unlocked, so its start does not place
        // it.
        TearDown();
        SetUp();
        Open();
        store->Reward(c.id)->is_unlocked = true;
        if (!c.path.empty()) manager->rewardItemDatas[c.id].resoursePath = c.path;
        manager->rewardItemDatas[c.id].canShowPlacement = c.canShow;
        VC::canPlaceCustomItem = c.custom;
        int done = 0;
        store->OnRewardGiven(c.id, [&] { ++done; });
        // The two extra frames cover rounding at the deadline: 0.1 s becomes 6 + 2 = 8 frames.
        // That short limit shows that a spot which cannot show its decoration ends without waiting
        // for a drop.
        Frames(static_cast<int>(c.seconds * 60) + 2);
        EXPECT_EQ(done, 1) << c.what;
        EXPECT_TRUE(screen->activeSelf()) << c.what;
        EXPECT_FALSE(manager->placeItemCamera->activeSelf()) << c.what;
        EXPECT_FALSE(VC::canPlaceCustomItem) << c.what;
        EXPECT_EQ(SpotOf(c.id)->activeSelf(), c.spotShown) << c.what;
    }
}

// Spot 0 is switched on beforehand so that an index of -1 wrongly treated as the first spot would
// be noticed. No frames run before the checks, so the callback has to come within the call.
TEST_F(RewardPlacement, ACustomPlacementWithNoSpotChosenHidesNoSpot) {
    Open();
    VC::canPlaceCustomItem = true;
    SpotOf(0)->SetActive(true);
    int done = 0;
    manager->OnRewardGiven(-1, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(manager->selectedId, -1);
    EXPECT_TRUE(SpotOf(0)->activeSelf());
}

}  // namespace
