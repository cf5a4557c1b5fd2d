// The throw game's small scripts: the sound list the mute buttons act on, the splash bar's
// words and the camera's walk sway.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "minigames/throw/SoundManager.h"
#include "minigames/throw/SplashScreen.h"
#include "minigames/throw/Wobble.h"
#include "support/EngineFixture.h"

namespace {

using namespace ThrowGame;

class ThrowSceneScripts : public wm::test::EngineFixture {};

TEST_F(ThrowSceneScripts, MutingAllLeavesThePickUpGiftAndPurchaseSoundsPlaying) {
    auto* object = wm::GameObject::Create("Sounds");
    object->SetActive(false);  // fields first, then the creation step, as a scene load does
    auto* sounds = object->AddComponent<SoundManager>();
    sounds->clickSound = object->AddComponent<wm::AudioSource>();
    sounds->buyFeature = wm::GameObject::Create("buy", object->transform())->AddComponent<wm::AudioSource>();
    sounds->giftUnlock = wm::GameObject::Create("gift", object->transform())->AddComponent<wm::AudioSource>();
    object->SetActive(true);
    // The list has its full length though only three sources are assigned here, so the calls below
    // also run over entries this test never set.
    ASSERT_EQ(sounds->AllSound.size(), 36u);
    sounds->MuteAll();
    EXPECT_TRUE(sounds->clickSound->mute);
    EXPECT_FALSE(sounds->buyFeature->mute);
    EXPECT_FALSE(sounds->giftUnlock->mute);
    // Stopping works through the volume, apart from the mute flag: the click goes to 0 and the
    // purchase sound, spared again, stays at 1. OnAllSound brings the click's volume back.
    sounds->StopSound();
    EXPECT_EQ(sounds->clickSound->volume, 0);
    EXPECT_EQ(sounds->buyFeature->volume, 1);
    sounds->OnAllSound();
    EXPECT_EQ(sounds->clickSound->volume, 1);
}

TEST_F(ThrowSceneScripts, TheSplashShowsTheWholePercentOfItsBar) {
    struct Case {
        float value;
        const char* words;
    };
    // The fraction is cut off and not rounded, so 0.456 shows 45%. Values outside 0 to 1 are held
    // to the ends: 1.5 shows 100% and -0.2 shows 0%.
    const Case cases[] = {{0.1f, "10%"}, {0.456f, "45%"}, {1.0f, "100%"}, {1.5f, "100%"}, {-0.2f, "0%"}};
    for (const Case& c : cases) EXPECT_EQ(SplashScreen::PercentText(c.value), c.words) << c.value;
}

TEST_F(ThrowSceneScripts, TheCameraSwaysWithTheDistanceWalkedAndNotWhileStanding) {
    auto* camera = wm::GameObject::Create("Camera");
    auto* wobble = camera->AddComponent<Wobble>();
    Frames(1);
    Frames(5);
    EXPECT_NEAR(camera->transform()->localEulerAngles().x, 0, 1e-4f) << "standing still";
    // About half of pi, where a sine reaches 1, covered in a single frame. The sway follows the
    // distance and not the time taken, so both axes stand at their full 10 after that one frame.
    camera->transform()->SetPosition({1.5708f, 0, 0});
    Frames(1);
    EXPECT_NEAR(wobble->rotation.x, 10, 1e-3f);
    EXPECT_NEAR(wobble->rotation.y, 10, 1e-3f);
}

}  // namespace
