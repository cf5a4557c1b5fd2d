/*
 * Checks the pixel positions that the HUD works out for target indicators and for the mini-map
 * dot. The tests place objects in the world and then ask Hud for its marks or maps directly,
 * without running a frame in between. The fixture's fixed camera and screen size make the expected
 * pixels easy to work out by hand. Screen y grows upward in these results, so the bottom edge has
 * the smaller value.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/hud/Hud.h"
#include "engine/hud/HudIndicator.h"
#include "engine/hud/MiniMapMarker.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

namespace wm {
namespace {

// A main camera at the origin looking along +Z on a 1000 x 500 screen.
class HudKit : public test::EngineFixture {
protected:
    // The size given to the camera has to equal kScreen, which the tests pass to Hud, or the
    // expected pixels no longer fit the view.
    void SetUp() override {
        EngineFixture::SetUp();
        Camera::SetScreenSize(1000, 500);
        auto* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>();
    }
    // The screen size is static state of Camera, so it is put back here and does not leak into
    // later tests.
    void TearDown() override {
        Camera::ResetScreen();
        EngineFixture::TearDown();
    }
    static HudIndicator* Target(glm::vec3 at, bool offScreen = true) {
        auto* object = GameObject::Create("target");
        object->transform()->SetPosition(at);
        auto* h = object->AddComponent<HudIndicator>();
        h->showOffScreen = offScreen;
        h->label = "here";
        return h;
    }
    static constexpr glm::vec2 kScreen{1000, 500};
};

TEST_F(HudKit, AnIndicatorMarksItsTargetOrTheEdgeTowardIt) {
    struct Case {
        const char* what;
        glm::vec3 at;
        bool onScreen;
        glm::vec2 screen;
    };
    // Taken from Hud so that the expected edge positions follow if the margin changes.
    const float m = Hud::kEdgeMargin;
    const Case cases[] = {
        {"straight ahead", {0, 0, 10}, true, {500, 250}},
        {"far to the right", {100, 0, 10}, false, {1000 - m, 250}},
        {"far above", {0, 100, 10}, false, {500, 500 - m}},
        {"behind and to the left", {-5, 0, -10}, false, {m, 250}},
        {"straight behind", {0, 0, -10}, false, {500, m}},
    };
    // A target out of view is pinned one margin inside the edge it lies toward: x = 100 at depth
    // 10 gives 1000 - m at mid height. One straight behind has no sideways direction to follow and
    // goes to the bottom edge.
    for (const Case& c : cases) {
        // A fresh world for each case leaves one target in it, which the size check and marks[0]
        // rely on.
        TearDown();
        SetUp();
        Target(c.at);
        const auto marks = Hud::Marks(kScreen);
        ASSERT_EQ(marks.size(), 1u) << c.what;
        EXPECT_EQ(marks[0].onScreen, c.onScreen) << c.what;
        EXPECT_NEAR(marks[0].screen.x, c.screen.x, 0.5f) << c.what;
        EXPECT_NEAR(marks[0].screen.y, c.screen.y, 0.5f) << c.what;
        EXPECT_EQ(marks[0].label, "here");
    }
}

TEST_F(HudKit, HiddenIndicatorsAndUnseenOnScreenOnlyOnesAreNotMarked) {
    // The two targets are left out for different reasons: the first is in view but inactive, the
    // second is active but out of view with showOffScreen off.
    Target({0, 0, 10})->gameObject()->SetActive(false);
    Target({100, 0, 10}, false);
    EXPECT_TRUE(Hud::Marks(kScreen).empty());
    Target({0, 0, 10}, false);
    EXPECT_EQ(Hud::Marks(kScreen).size(), 1u);
}

TEST_F(HudKit, TheMiniMapMarkerMovesToItsPointAndStaysOnTheMap) {
    auto* object = GameObject::Create("marker");
    object->SetActive(false);
    auto* marker = object->AddComponent<MiniMapMarker>();
    marker->mapRect = {0.5f, 0.5f, 0.4f, 0.4f};  // 400 x 200 pixels from (500, 250)
    EXPECT_TRUE(Hud::MiniMaps(kScreen).empty());
    marker->MoveTo({5, 0, -10});
    auto maps = Hud::MiniMaps(kScreen);
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0].min, glm::vec2(500, 250));
    EXPECT_EQ(maps[0].max, glm::vec2(900, 450));
    EXPECT_NEAR(maps[0].dot.x, 800, 1e-3f);  // half-way to the right edge
    EXPECT_NEAR(maps[0].dot.y, 250, 1e-3f);  // ten metres back: the bottom edge
    // The 400 pixel width covers 20 metres, so -40 would land 800 pixels left of the centre at 700
    // and is held at the left edge, 500. The height gives 10 pixels a metre, so 2.5 forward is 25
    // above the centre at 350.
    marker->MoveTo({-40, 0, 2.5f});
    maps = Hud::MiniMaps(kScreen);
    EXPECT_NEAR(maps[0].dot.x, 500, 1e-3f);
    EXPECT_NEAR(maps[0].dot.y, 375, 1e-3f);
}

}  // namespace
}  // namespace wm
