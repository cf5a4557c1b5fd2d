// The low-memory house's tap: nothing to wash is refused; the first use runs the water and
// puts the player at the sink's pose, a second use while it runs is refused; once the item
// is washed the use stops the water and puts the player back. A level reset stops it too.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "lowmem/ReferenceManagerLED.h"
#include "player/rig/SmoothMouseLook.h"
#include "support/PrefsFixture.h"

namespace {

using led::ReferenceManagerLED;

class LowMemTap : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        house = wm::GameObject::Create("ReferenceManagerLED")->AddComponent<ReferenceManagerLED>();
        house->fpsPlayer = wm::GameObject::Create("FPS Player");
        house->fpsPlayer->transform()->SetPosition({-6, 1.3, -24});
        wm::GameObject* pivot = wm::GameObject::Create("Pivot", house->fpsPlayer->transform());
        look = pivot->AddComponent<SmoothMouseLook>();
        house->fpsCamera = pivot;
        house->hose1 = wm::GameObject::Create("Hose1");
        water = house->hose1->AddComponent<wm::ParticleSystem>();
        house->hose1->SetActive(false);
        Frames(1);
    }
    glm::vec3 Where() const { return house->fpsPlayer->transform()->position(); }

    ReferenceManagerLED* house = nullptr;
    SmoothMouseLook* look = nullptr;
    wm::ParticleSystem* water = nullptr;
};

TEST_F(LowMemTap, TheWaterRunsAtTheSinkUntilTheItemIsWashedThenThePlayerGoesBack) {
    house->OnbtnClicked();
    EXPECT_FALSE(house->tapRunning) << "nothing held to wash";
    EXPECT_EQ(Where(), glm::vec3(-6, 1.3, -24));

    house->isWashable = true;
    house->OnbtnClicked();
    EXPECT_TRUE(house->tapRunning);
    EXPECT_TRUE(house->hose1->activeSelf());
    EXPECT_TRUE(water->isPlaying());
    EXPECT_NEAR(glm::length(Where() - glm::vec3(-10.46089f, 1.299995f, -30.305f)), 0, 1e-3f);
    EXPECT_FALSE(look->enabled()) << "the pose holds the view";

    house->OnbtnClicked();
    EXPECT_NEAR(glm::length(Where() - glm::vec3(-10.46089f, 1.299995f, -30.305f)), 0, 1e-3f)
        << "a second use while the water runs starts nothing over";

    house->isWashed = true;
    house->OnbtnClicked();
    EXPECT_FALSE(house->tapRunning);
    EXPECT_FALSE(water->isPlaying());
    EXPECT_EQ(Where(), glm::vec3(-6, 1.3, -24));
    EXPECT_TRUE(look->enabled());
}

TEST_F(LowMemTap, ALevelResetStopsTheRunningWater) {
    house->isWashable = true;
    house->OnbtnClicked();
    house->ResetAllObjects();
    EXPECT_FALSE(house->tapRunning);
    EXPECT_FALSE(house->hose1->activeSelf());
    house->isWashable = true;
    house->OnbtnClicked();
    EXPECT_TRUE(house->tapRunning) << "the next level's tap runs again";
}

}  // namespace
