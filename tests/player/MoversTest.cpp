/*
 * Steers two movers with a fed joystick, then checks an item pose setter, a tool panel and an
 * emission slider. The movers and the panel act during frames, so their tests run Frames before
 * reading results. Poses and colours are applied inside the call and are read back at once. The
 * tool test also depends on saved flags, which have to be written before the panel is activated.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "player/ColorChanger.h"
#include "player/ItemPositionManager.h"
#include "player/Movement.h"
#include "player/PlayerController.h"
#include "player/WeaponSelection.h"
#include "support/PrefsFixture.h"

namespace {

using Movers = wm::test::PrefsFixture;

TEST_F(Movers, TheControllerDrivesTheBodyAtItsSpeedEvenOnADiagonal) {
    struct Case {
        glm::vec2 axes;
        glm::vec3 velocity;
    };
    // Each axis gets 4 / 1.414 = 2.828, so the diagonal velocity still has length 4. The half push
    // of -0.5 expects the full -4, because only the direction of the stick counts, and a centred
    // stick must give zero.
    const float d = 4 / std::sqrt(2.0f);
    const Case cases[] = {{{1, 1}, {d, 0, d}}, {{0, -1}, {0, 0, -4}}, {{0, 0}, {0, 0, 0}}, {{-0.5f, 0}, {-4, 0, 0}}};
    for (const Case& c : cases) {
        // Each case gets a fresh world. TearDown comes first because the framework has already run
        // SetUp, and the last SetUp here is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        auto* body = wm::GameObject::Create("player");
        body->transform()->SetEulerAngles({0, 90, 0});  // facing does not matter
        auto* rb = body->AddComponent<wm::Rigidbody>();
        // There is no floor, so gravity would add a fall to the measured distance.
        rb->useGravity = false;
        body->AddComponent<wm::BoxCollider>();
        auto* motor = body->AddComponent<PlayerMotor>();
        body->AddComponent<PlayerController>()->speed = 4;
        wm::Input::FeedJoystick(c.axes);
        Frames(1);
        EXPECT_NEAR(glm::distance(motor->velocity, c.velocity), 0, 1e-4f) << c.axes.x << "," << c.axes.y;
        // The start is taken after the first frame, when the velocity is already set. Sixty frames
        // make one second, so the distance covered equals the velocity; the 0.15 tolerance is
        // about two frames of travel at 4 / 60 each.
        const glm::vec3 start = rb->position();
        Frames(60);
        EXPECT_NEAR(glm::distance(rb->position() - start, c.velocity), 0, 0.15f) << c.axes.x << "," << c.axes.y;
    }
}

TEST_F(Movers, TheSimpleMoverTurnsAndPushesAlongItsFacing) {
    auto* mover = wm::GameObject::Create("mover")->AddComponent<Movement>();
    wm::Input::FeedJoystick({0, 1});
    Frames(60);
    EXPECT_NEAR(mover->transform()->position().z, 25, 0.5f);
    // The turn is tested after the push, so the first check still runs straight along +Z. The
    // expected values are rates over one second: 25 units forward and 50 degrees of yaw.
    wm::Input::FeedJoystick({1, 0});
    Frames(60);
    EXPECT_NEAR(mover->transform()->eulerAngles().y, 50, 1);
}

TEST_F(Movers, AnItemTakesTheChosenPoseOrNothing) {
    auto* manager = wm::GameObject::Create("poses")->AddComponent<ItemPositionManager>();
    manager->hand_position = {1, 2, 3};
    manager->hand_rotation = {0, 90, 0};
    manager->hand_scale = glm::vec3(0.5f);
    // A second pose with different numbers makes it visible if the wrong one is applied.
    manager->target_position = {9, 9, 9};
    auto* item = wm::GameObject::Create("item");
    manager->SetItemTransform(item, ItemPosition::HandPosition);
    EXPECT_EQ(item->transform()->position(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(item->transform()->localEulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(item->transform()->localScale(), glm::vec3(0.5f));
    // A value that matches no pose, and then a null item, must both be ignored: the item keeps the
    // hand pose and nothing crashes.
    manager->SetItemTransform(item, static_cast<ItemPosition>(3));
    manager->SetItemTransform(nullptr, ItemPosition::ThrowPosition);
    EXPECT_EQ(item->transform()->position(), glm::vec3(1, 2, 3));
}

TEST_F(Movers, ToolsUnlockFromTheirFlagsOrByNumber) {
    // Builds a panel of seven locked buttons, each with a lock child. It is left inactive so that
    // the caller decides when the script starts and which saved flags exist by then.
    auto make = [] {
        auto* panel = wm::GameObject::Create("tools");
        panel->SetActive(false);
        for (int i = 0; i < 7; ++i) {
            auto* b = wm::GameObject::Create("tool", panel->transform())->AddComponent<wm::Button>();
            b->SetInteractable(false);
            wm::GameObject::Create("lock", b->transform());
        }
        return panel->AddComponent<WeaponSelection>();
    };
    // Returns the zero-based child indices of the open buttons, whereas EnableTool counts from
    // one.
    auto unlocked = [](WeaponSelection* w) {
        std::vector<int> open;
        for (int i = 0; i < w->transform()->childCount(); ++i)
            if (w->transform()->GetChild(i)->gameObject()->GetComponent<wm::Button>()->interactable()) open.push_back(i);
        return open;
    };
    wm::PlayerPrefs::SetInt("knif", 1);
    wm::PlayerPrefs::SetInt("LazerGun", 1);
    WeaponSelection* fresh = make();
    fresh->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_TRUE(unlocked(fresh).empty());  // not a loaded game
    // The tool flags are the same as for the first panel; only this one differs, so it alone
    // decides whether they are honoured.
    wm::PlayerPrefs::SetInt("isloadGame", 1);
    WeaponSelection* loaded = make();
    loaded->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(unlocked(loaded), (std::vector<int>{2, 6}));
    // Unlocking also hides the lock drawn on the button.
    EXPECT_FALSE(loaded->transform()->GetChild(2)->GetChild(0)->gameObject()->activeSelf());
    // Tool n opens child n - 1, so seven buttons accept 1 to 7. These three values fall outside
    // that range and must change nothing.
    for (int tool : {0, 8, -1}) loaded->EnableTool(tool);
    EXPECT_EQ(unlocked(loaded), (std::vector<int>{2, 6}));
    loaded->EnableTool(1);
    EXPECT_EQ(unlocked(loaded), (std::vector<int>{0, 2, 6}));
}

TEST_F(Movers, TheColourSliderPicksBetweenTheEndsAndBrightnessScalesIt) {
    auto* changer = wm::GameObject::Create("lights")->AddComponent<ColorChanger>();
    changer->color_1 = {1, 0, 0, 1};
    changer->color_2 = {0, 0, 1, 1};
    auto* r = wm::GameObject::Create("lamp")->AddComponent<wm::MeshRenderer>();
    r->SetSharedMaterial(std::make_shared<wm::Material>("lamp"));
    changer->__renderers.push_back({0, 0, r});
    struct Case {
        float color, brightness;
        wm::Color emission;
    };
    // The slider is clamped to 0..1, so 1.5 gives color_2 and -1 gives color_1. At 0.5 the mix is
    // (0.5, 0, 0.5, 1), and brightness 2 doubles it to (1, 0, 1, 2), alpha included.
    const Case cases[] = {{1.5f, 1, {0, 0, 1, 1}}, {-1, 1, {1, 0, 0, 1}}, {0.5f, 2, {1, 0, 1, 2}}};
    for (const Case& c : cases) {
        changer->OnColor_Change(c.color, c.brightness);
        EXPECT_EQ(r->material()->GetColor("_EmissionColor"), c.emission) << c.color;
    }
}

}  // namespace
