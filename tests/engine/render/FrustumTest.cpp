// Which boxes a camera's view can hold: what is wholly beside, behind or beyond it is
// left out; what crosses an edge, or holds the eye, stays in.

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Frustum.h"

namespace wm::test {
namespace {

TEST(FrustumTest, BoxesWhollyOutsideOnePlaneAreLeftOut) {
    // From the origin looking down -Z, 90 degrees up and down and across, clipping at 1 and 100.
    const glm::mat4 projection = glm::perspective(glm::radians(90.0f), 1.0f, 1.0f, 100.0f);
    const Frustum view(projection);
    struct Case {
        const char* what;
        Bounds box;
        bool shows;
    };
    const Case cases[] = {
        {"straight ahead", {{0, 0, -10}, {1, 1, 1}}, true},
        {"behind the eye", {{0, 0, 10}, {1, 1, 1}}, false},
        {"wholly left of the view", {{-13, 0, -10}, {1, 1, 1}}, false},
        {"wholly above the view", {{0, 13, -10}, {1, 1, 1}}, false},
        {"its corner just across the left edge", {{-10.5f, 0, -10}, {1, 1, 1}}, true},
        {"nearer than the near plane", {{0, 0, -0.4f}, {0.2f, 0.2f, 0.2f}}, false},
        {"beyond the far plane", {{0, 0, -120}, {5, 5, 5}}, false},
        {"reaching over the far plane", {{0, 0, -103}, {5, 5, 5}}, true},
        {"a room around the eye", {{0, 0, 0}, {5, 3, 5}}, true},
        {"a flat floor under the view", {{0, -2, -10}, {20, 0, 20}}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(view.MayShow(c.box), c.shows) << c.what;
}

TEST(FrustumTest, FollowsTheCamerasPlaceAndTurn) {
    // The eye at x = 50 turned to look down +X: what lies ahead of it along +X shows.
    const glm::mat4 projection = glm::perspective(glm::radians(60.0f), 16.0f / 9, 0.3f, 1000.0f);
    const glm::mat4 view = glm::lookAt(glm::vec3(50, 0, 0), glm::vec3(60, 0, 0), glm::vec3(0, 1, 0));
    const Frustum frustum(projection * view);
    EXPECT_TRUE(frustum.MayShow({{70, 0, 0}, {1, 1, 1}}));
    EXPECT_FALSE(frustum.MayShow({{30, 0, 0}, {1, 1, 1}})) << "behind the eye";
    EXPECT_FALSE(frustum.MayShow({{0, 0, -10}, {1, 1, 1}})) << "where the unturned camera would look";
}

}  // namespace
}  // namespace wm::test
