// The fire extinguisher and a burning spot in the low-memory house, whose controller stands in
// when the full house's is absent: the extinguisher is taken to the first fire and a fire is
// sprayed with whatever is held; with neither controller the two do nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chapters/house/FireExtinguisherPickup.h"
#include "chapters/house/FirePickup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "lowmem/ReferenceManagerLED.h"
#include "lowmem/SoundsManagerLED.h"
#include "support/PrefsFixture.h"

namespace {

class LowMemoryFires : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        extinguisher = wm::GameObject::Create("FireExtinguisher")->AddComponent<FireExtinguisherPickup>();
        for (int i = 0; i < 2; ++i) {
            wm::GameObject* spot = wm::GameObject::Create("Fire_" + std::to_string(i));
            spot->transform()->SetPosition({1.0f + i, 0, 2});
            fires.push_back(spot->AddComponent<FirePickup>());
            fires.back()->id = i;
        }
    }
    void AddLowMemoryHouse() {
        house = wm::GameObject::Create("LowMemoryHouse")->AddComponent<led::ReferenceManagerLED>();
        house->fire_extinguisher_hand = wm::GameObject::Create("ExtinguisherHand");
        house->fire_extinguisher_hand->SetActive(false);
        for (FirePickup* f : fires) house->fireObjects.push_back(f->gameObject());
        wm::GameObject::Create("Sounds")->AddComponent<led::SoundsManagerLED>();
        Frames(1);
    }
    bool Heard(const std::string& line) const {
        return std::find(house->heard.begin(), house->heard.end(), line) != house->heard.end();
    }

    FireExtinguisherPickup* extinguisher = nullptr;
    std::vector<FirePickup*> fires;
    led::ReferenceManagerLED* house = nullptr;
};

TEST_F(LowMemoryFires, WithNeitherControllerTheExtinguisherAndTheFiresDoNothing) {
    extinguisher->PickUpItem();
    fires[1]->PickUpItem();
    EXPECT_TRUE(extinguisher->gameObject()->activeSelf());
}

TEST_F(LowMemoryFires, TheExtinguisherGoesToTheFirstFireAndAnyHeldItemSpraysAFire) {
    AddLowMemoryHouse();
    fires[1]->PickUpItem();  // empty hands: nothing to spray with
    EXPECT_FALSE(Heard("PlayFireExtinguisher 1"));

    extinguisher->PickUpItem();
    EXPECT_TRUE(house->HasBabyItem);
    EXPECT_EQ(house->BabyItem.get(), extinguisher->gameObject());
    EXPECT_FALSE(extinguisher->gameObject()->activeSelf());
    EXPECT_TRUE(house->fire_extinguisher_hand->activeSelf());
    for (const char* line : {"PlayFEPickAnimation on", "DisableGlow 68", "activatePath 62",
                             "SetMapPoint 1.000000 0.000000 2.000000"})
        EXPECT_TRUE(Heard(line)) << line;

    fires[1]->PickUpItem();
    EXPECT_EQ(house->current_plate_id, 1);
    EXPECT_TRUE(Heard("PlayFireExtinguisher 1"));

    fires[0]->id = 5;  // a spot the scene numbers beyond the fires
    fires[0]->PickUpItem();
    EXPECT_EQ(house->current_plate_id, 1) << "refused";
}

}  // namespace
