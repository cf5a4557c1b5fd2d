// The scene relay's fade end, car arrival and hand-over reach the supermarket's controller
// first, the hospital's not at all; the hands' own picking event is not a hand-over here.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "chapters/shopping/ShopingAnimEvents.h"
#include "engine/core/GameObject.h"
#include "player/HandAnimEvents.h"
#include "support/EngineFixture.h"

namespace {

class ShoppingRelay : public wm::test::EngineFixture {};

TEST_F(ShoppingRelay, TheScenesMomentsReachTheSupermarketFirstAndTheHandsPickingDoesNot) {
    auto* shop = wm::GameObject::Create("Shop")->AddComponent<ReferenceManager_Shoping>();
    auto* hands = wm::GameObject::Create("Hands")->AddComponent<HandAnimEvents>();
    Frames(1);
    hands->OnPickingUp();
    EXPECT_TRUE(shop->heard.empty()) << "the hands' picking is not a hand-over in the supermarket";
    // A hospital beside it (no shipped scene has both): the relay still picks the supermarket.
    auto* hospital = wm::GameObject::Create("Hospital")->AddComponent<ReferenceManager_Hospital>();
    auto* relay = wm::GameObject::Create("AnimEvents")->AddComponent<ShopingAnimEvents>();
    Frames(1);
    hospital->heard.clear();
    relay->OnFadingEnd();
    relay->OnCarMoveFinish();
    relay->OnPickingUp();
    EXPECT_EQ(shop->heard, (std::vector<std::string>{"OnFadingEnd", "OnCarMoveFinish", "OnPickingUp"}));
    for (const std::string& h : hospital->heard)
        EXPECT_TRUE(h != "OnFadingEnd" && h != "OnCarMoveFinish" && h != "OnPickingUp") << h;
}

}  // namespace
