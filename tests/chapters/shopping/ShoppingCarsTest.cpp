// The supermarket's drives on a bare controller: the car tapped in each car level, the car
// camera taking and giving back the view, the mother (and Jack) put at the drive's far end, the
// step closed three seconds after the car stops, one drive at a time, and the boot closed over
// the bags before the drive home.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chapters/shopping/CarPickup.h"
#include "chapters/shopping/KeysPickup.h"
#include "chapters/shopping/KidPickup_Shoping.h"
#include "chapters/shopping/PaperBagsInCarPutup.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "chapters/shopping/ShopingBagsPickup.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineFixture.h"

namespace {

using VC = VariableConstants;
using Shop = ReferenceManager_Shoping;
using wm::GameObject;

constexpr float kDt = 1.0f / 20;

class ShoppingCars : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        wm::Application::SetPaths(".", WENDMOOR_SOURCE_DIR);  // the animators' graphs
        shop = GameObject::Create("Shop")->AddComponent<Shop>();
        shop->fpsPlayer = GameObject::Create("FPS Player");
        shop->fpsCamera = GameObject::Create("Pivot");
        view = GameObject::Create("Main Camera");
        view->transform()->SetParent(shop->fpsCamera->transform(), false);
        shop->car1 = GameObject::Create("Car1");
        shop->car1->AddComponent<wm::Animator>()->SetController(wm::AnimatorController::Load("hospital_car"));
        shop->car2 = GameObject::Create("Car2");
        shop->car2->AddComponent<wm::Animator>()->SetController(wm::AnimatorController::Load("house_door"));
        shop->car3 = GameObject::Create("Car3");
        shop->car_camera = Off("CarCamera");
        shop->key_hand = Off("KeyInHand");
        shop->hintButton = GameObject::Create("Hint");
        for (int i = 0; i < 11; ++i) {
            shop->fps_start_positions.emplace_back(static_cast<float>(i), 1.3f, 0.0f);
            shop->fps_start_rotations.push_back(10.0f * static_cast<float>(i));
        }
        for (float z : {14.0f, 14.5f, -172.0f, -172.5f})
            shop->carPositions.push_back({{0, 0.6f, z}, {0, 0, 0}, {1, 1, 1}});
        Frames(1);
    }
    void TearDown() override {
        wm::Application::SetPaths(".", ".");
        EngineFixture::TearDown();
    }
    static GameObject* Off(const char* name) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        return o;
    }
    static void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f), kDt); }
    long Steps() const { return std::count(shop->heard.begin(), shop->heard.end(), "OnInstructionComplete"); }
    glm::vec3 PlayerAt() const { return shop->fpsPlayer->transform()->position(); }
    void TapTheCar() {
        GameObject* car = GameObject::Create("CarTap");
        car->AddComponent<CarPickup>()->PickUpItem();
    }
    // The car's drive runs to its end, as its animation's last event.
    void DriveEnds() {
        Seconds(2.5f);
        shop->OnCarMoveFinish();
    }

    Shop* shop = nullptr;
    GameObject* view = nullptr;
};

// Level 1 goes to the supermarket, level 3 home; the drive's end event puts the mother at the
// far end 0.7 s later and closes the step 3 s after it.
TEST_F(ShoppingCars, EachCarLevelDrivesToItsFarEndAndClosesTheStepThreeSecondsAfterTheStop) {
    struct Case {
        int level;
        const char* drive;  // the car's animator bool
        int start;          // the mother's start point at the far end
        float carZ;         // the car's pose after the drive
    };
    for (const Case c : {Case{VC::LEVEL_MARKET_KEY_CAR_TO_MARKET, "isGoingToShop", 10, -172.0f},
                         Case{VC::LEVEL_MARKET_BAGS_CAR_HOME, "isGoingToHome", 3, 14.5f}}) {
        SCOPED_TRACE(c.level);
        Shop::currentLevel = c.level;
        shop->ResetCars();
        shop->heard.clear();
        shop->key_hand->SetActive(true);
        TapTheCar();
        Seconds(1);
        EXPECT_TRUE(shop->car_camera->activeSelf()) << "the car camera has the view";
        EXPECT_FALSE(view->activeSelf());
        EXPECT_TRUE(shop->car1->activeSelf());
        EXPECT_FALSE(shop->car2->activeSelf());
        EXPECT_FALSE(shop->car3->activeSelf());
        EXPECT_FALSE(shop->hintButton->activeSelf());
        Seconds(1.2f);
        EXPECT_TRUE(shop->car1->GetComponent<wm::Animator>()->GetBool(c.drive));
        DriveEnds();
        Seconds(0.6f);
        EXPECT_TRUE(shop->car_camera->activeSelf()) << "the view comes back 0.7 s after the stop";
        Seconds(0.2f);
        EXPECT_FALSE(shop->car_camera->activeSelf());
        EXPECT_TRUE(view->activeSelf());
        EXPECT_FLOAT_EQ(PlayerAt().x, static_cast<float>(c.start));
        EXPECT_FALSE(shop->car1->GetComponent<wm::Animator>()->GetBool(c.drive));
        EXPECT_FLOAT_EQ(shop->car1->transform()->localPosition().z, c.carZ);
        EXPECT_EQ(shop->key_hand->activeSelf(), c.level != VC::LEVEL_MARKET_KEY_CAR_TO_MARKET)
            << "the key is put away at the supermarket";
        Seconds(2.0f);
        EXPECT_EQ(Steps(), 0) << "2.3 s after the mother is put there the step is still open";
        Seconds(0.3f);
        EXPECT_EQ(Steps(), 1);
    }
}

TEST_F(ShoppingCars, TheCarOutsideTheCarLevelsOnlyMarksTheHand) {
    Shop::currentLevel = VC::LEVEL_MARKET_MARKET_ITEMS;
    TapTheCar();
    Seconds(3);
    EXPECT_TRUE(shop->has_hand_item);
    EXPECT_FALSE(shop->car_camera->activeSelf());
    EXPECT_TRUE(view->activeSelf());
    EXPECT_EQ(Steps(), 0);
}

// The boot closed over the bags starts the drive home a second later; a tap on the car meanwhile
// starts no second drive, so the drive closes one step.
TEST_F(ShoppingCars, TheBagsInTheBootCloseItAndStartOneDriveHome) {
    Shop::currentLevel = VC::LEVEL_MARKET_BAGS_CAR_HOME;
    shop->car2->GetComponent<wm::Animator>()->SetBool("isOpen", true);
    shop->shoping_bags_in_car = Off("BagsInBoot");
    shop->paper_bag_hand_l = GameObject::Create("BagL");
    shop->paper_bag_hand_r = GameObject::Create("BagR");
    GameObject* boot = GameObject::Create("Boot");
    boot->AddComponent<PaperBagsInCarPutup>()->PickUpItem();
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(shop->shoping_bags_in_car->activeSelf());
    EXPECT_FALSE(shop->paper_bag_hand_l->activeSelf());
    Seconds(0.6f);
    EXPECT_FALSE(shop->car2->GetComponent<wm::Animator>()->GetBool("isOpen")) << "the boot closes after 0.5 s";
    EXPECT_FALSE(shop->car_camera->activeSelf());
    Seconds(0.5f);
    EXPECT_TRUE(shop->is_car_driving) << "the drive home starts a second after the bags";
    TapTheCar();
    Seconds(2);
    DriveEnds();
    Seconds(4);
    EXPECT_EQ(Steps(), 2) << "one drive, one step";
}

// Home from the supermarket, Jack gets out by the car and walks into the house; where he stops
// is his pose for the end of that walk, not the one by the car at the supermarket.
TEST_F(ShoppingCars, JackGetsOutAtHomeAndEndsHisWalkInTheHouse) {
    Shop::currentLevel = VC::LEVEL_MARKET_BAGS_CAR_HOME;
    GameObject* main = GameObject::Create("Level_3_Objects");
    for (int i = 0; i < 3; ++i) GameObject::Create("Place")->transform()->SetParent(main->transform(), false);
    GameObject* jack = GameObject::Create("Jack");
    jack->transform()->SetParent(main->transform(), false);
    auto* kid = jack->AddComponent<KidPickup_Shoping>();
    for (int pose = 0; pose < KidPickup_Shoping::kPoses; ++pose) kid->positions[static_cast<size_t>(pose)] = {static_cast<float>(pose), 0, 0};
    shop->active_kid = jack;
    shop->isPlayerReachedAtHome = true;
    kid->PlaceAt(3);
    EXPECT_FLOAT_EQ(jack->transform()->localPosition().x, 2.0f) << "pose 3, by the car at home";
    shop->is_kid_walking = true;
    kid->isNavmeshEnabled = true;
    kid->Arrive(*shop);
    EXPECT_FLOAT_EQ(jack->transform()->localPosition().x, 3.0f) << "pose 4, in the house";
    EXPECT_FALSE(shop->isPlayerReachedAtHome);
}

}  // namespace
