// The TV hung at home: the use-ray's reach as the TV, the remote and the screen are used, the
// mother's bracelet off while she carries the TV, and the screen's programme closing one step
// however often the remote is pressed.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "chapters/shopping/TVGPickup.h"
#include "chapters/shopping/TVGPutup1.h"
#include "chapters/shopping/TVPlay1.h"
#include "chapters/shopping/TVRemotePickup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VideoPlayer.h"
#include "player/FPSPlayer.h"
#include "support/EngineFixture.h"

namespace {

using Shop = ReferenceManager_Shoping;
using wm::GameObject;

// Builds the smallest shop the TV steps need: a player, the hand props switched off, a bracelet in
// the mother's only model entry, and a wall holder with three models that each have a screen as
// first child. The tests reach these by child index, so the order of building is part of the
// setup.
class ShoppingTv : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        shop = GameObject::Create("Shop")->AddComponent<Shop>();
        shop->fpsPlayer = GameObject::Create("FPS Player");
        player = shop->fpsPlayer->AddComponent<FPSPlayer>();
        shop->tv_hands = Off("TVInHands");
        shop->tv_remote_hand = Off("RemoteInHand");
        shop->hands_body = GameObject::Create("HandsBody");
        bracelet = GameObject::Create("Bracelet");
        shop->mother_store_models.push_back({0, 0, {bracelet}});
        shop->tv_on_wall = Off("TVOnWall");
        for (int m = 0; m < 3; ++m) {
            GameObject* model = GameObject::Create("Model");
            model->transform()->SetParent(shop->tv_on_wall->transform(), false);
            GameObject* screen = GameObject::Create("Screen");
            screen->transform()->SetParent(model->transform(), false);
            screen->AddComponent<wm::MeshRenderer>();
            // The collider starts disabled, so finding it enabled later proves that picking up the
            // remote did it.
            screen->AddComponent<wm::BoxCollider>()->SetEnabled(false);
            screen->AddComponent<TVPlay1>();
        }
        Frames(1);
    }
    // Starts a prop inactive, so a later activeSelf() of true can only come from the step under
    // test.
    static GameObject* Off(const char* name) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        return o;
    }
    // Walks wall, model m, first child; m must be 0 to 2, the models SetUp builds.
    GameObject* Screen(int m) const {
        return shop->tv_on_wall->transform()->GetChild(m)->GetChild(0)->gameObject();
    }
    // Counts completed steps in the shop's running record of heard calls. The record is not
    // cleared between pickups, so an expected value is a total, not the change since the last
    // check.
    long Steps() const { return std::count(shop->heard.begin(), shop->heard.end(), "OnInstructionComplete"); }

    Shop* shop = nullptr;
    FPSPlayer* player = nullptr;
    GameObject* bracelet = nullptr;
};

// Runs the four pickups in story order with no frame between them, so each effect has to be in
// place when PickUpItem returns. The reach goes 5.2, 7.0, then 2.2 at the screen.
TEST_F(ShoppingTv, TheReachFollowsTheTvTheRemoteAndTheScreen) {
    GameObject* garage = GameObject::Create("GarageTV");
    garage->AddComponent<TVGPickup>()->PickUpItem();
    EXPECT_FLOAT_EQ(player->reachDistance, 5.2f);
    EXPECT_TRUE(shop->tv_hands->activeSelf());
    EXPECT_FALSE(shop->hands_body->activeSelf());
    EXPECT_FALSE(bracelet->activeSelf()) << "the bracelet comes off to carry the TV";

    GameObject* wall = GameObject::Create("WallPlace");
    wall->AddComponent<TVGPutup1>()->PickUpItem();
    EXPECT_FALSE(shop->tv_hands->activeSelf());
    EXPECT_TRUE(shop->tv_on_wall->activeSelf());
    EXPECT_TRUE(bracelet->activeSelf() && shop->hands_body->activeSelf());

    GameObject* remote = GameObject::Create("Remote");
    remote->AddComponent<TVRemotePickup>()->PickUpItem();
    EXPECT_FLOAT_EQ(player->reachDistance, 7.0f);
    EXPECT_TRUE(shop->tv_remote_hand->activeSelf());
    for (int m = 0; m < 3; ++m) EXPECT_TRUE(Screen(m)->GetComponent<wm::BoxCollider>()->enabled()) << m;

    Screen(0)->GetComponent<TVPlay1>()->PickUpItem();
    EXPECT_FLOAT_EQ(player->reachDistance, 2.2f);
    // Four pickups have run but only three steps are closed: garage TV, wall and remote. The
    // screen's own step closes later, once the programme starts.
    EXPECT_EQ(Steps(), 3) << "the press itself closes nothing";
}

TEST_F(ShoppingTv, TwoPressesWithinTheSecondPlayTheProgrammeOnceAndCloseOneStep) {
    // SetUp leaves the wall holder off, so it is switched on and given a frame before a screen is
    // pressed.
    shop->tv_on_wall->SetActive(true);
    Frames(1);
    auto* tv = Screen(1)->GetComponent<TVPlay1>();
    tv->PickUpItem();
    Frames(30);
    tv->PickUpItem();
    EXPECT_FALSE(Screen(1)->GetComponent<wm::MeshRenderer>()->enabled()) << "dark until the press lands";
    // Long enough for the delays of both presses to run out, so a second start would show as a
    // count of 2.
    Frames(120);
    EXPECT_TRUE(Screen(1)->GetComponent<wm::MeshRenderer>()->enabled());
    EXPECT_EQ(Steps(), 1);
    tv->PlayVideo();
    EXPECT_EQ(Steps(), 1) << "a late call after the programme started";
}

TEST_F(ShoppingTv, TheWallLevelShowsOnlyTheModelChosenAtTheDesk) {
    // Clears any saved choice, so the first pass below really runs without "tv_id".
    wm::PlayerPrefs::DeleteAll();
    shop->tv_garage = GameObject::Create("TVGarage");
    // SetUp gives models to the wall only; the hands and the garage get three as well, so one
    // index means the same model in all three places.
    for (GameObject* place : {shop->tv_garage.get(), shop->tv_hands.get()})
        for (int m = 0; m < 3; ++m) GameObject::Create("Model")->transform()->SetParent(place->transform(), false);
    // The pass for -1 must come first, because the value saved by the other pass would stay. With
    // nothing saved model 0 is expected; with 2 saved, model 2 must come back on after the first
    // pass hid it, and model 0 must go off.
    for (const int saved : {-1, 2}) {
        SCOPED_TRACE(saved);
        if (saved >= 0) wm::PlayerPrefs::SetInt("tv_id", saved);
        const int chosen = saved < 0 ? 0 : saved;
        shop->StageTvOnWall();
        for (GameObject* place : {shop->tv_on_wall.get(), shop->tv_hands.get(), shop->tv_garage.get()})
            for (int m = 0; m < 3; ++m)
                EXPECT_EQ(place->transform()->GetChild(m)->gameObject()->activeSelf(), m == chosen) << place->name();
        EXPECT_FALSE(shop->tv_on_wall->activeSelf() || shop->tv_hands->activeSelf()) << "both wait for the carrying";
        EXPECT_FALSE(Screen(chosen)->GetComponent<wm::BoxCollider>()->enabled()) << "the remote enables the screen";
    }
}

}  // namespace
