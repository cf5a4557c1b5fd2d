// The waypoint follower: it walks its path's points in order at its speed, turns to face
// the way ahead, pauses and resumes where it was, starts a new path from its first point
// and rests on the last one.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/nav/WaypointFollower.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

class Follower : public EngineFixture {
protected:
    static Transform* Path(std::initializer_list<glm::vec3> points) {
        GameObject* path = GameObject::Create("Path");
        for (const glm::vec3& p : points) GameObject::Create("Point", path->transform())->transform()->SetPosition(p);
        return path->transform();
    }
    static WaypointFollower* Walker(float speed) {
        auto* f = GameObject::Create("Walker")->AddComponent<WaypointFollower>();
        f->speed = speed;
        return f;
    }
    static glm::vec3 At(const WaypointFollower* f) { return f->transform()->position(); }
};

TEST_F(Follower, WalksThePointsInOrderAtItsSpeedAndRestsOnTheLast) {
    WaypointFollower* f = Walker(6);
    f->SetPath(Path({{0, 0, 0}, {0, 0, 3}, {4, 0, 3}}));
    struct Case {
        float seconds;  // since the start
        glm::vec3 at;
    };
    // 6 units a second: 0.5 s to the corner, a second more along x; turns at the corner
    // keep the walked distance.
    const Case cases[] = {{0.25f, {0, 0, 1.5f}}, {0.75f, {1.5f, 0, 3}}, {1.25f, {4, 0, 3}}, {3, {4, 0, 3}}};
    float elapsed = 0;
    for (const Case& c : cases) {
        Frames(static_cast<int>((c.seconds - elapsed) * 60 + 0.5f));
        elapsed = c.seconds;
        EXPECT_NEAR(glm::distance(At(f), c.at), 0, 1e-3f) << c.seconds;
    }
    EXPECT_TRUE(f->Finished());
    EXPECT_FALSE(f->Walking());
    EXPECT_GT(glm::dot(f->transform()->forward(), glm::vec3(1, 0, 0)), 0.9f) << "it faces the last leg";
}

TEST_F(Follower, APauseHoldsItWhereItIsAndResumeGoesOnFromThere) {
    WaypointFollower* f = Walker(2);
    f->SetPath(Path({{0, 0, 10}}));
    Frames(30);
    f->Pause();
    const glm::vec3 held = At(f);
    Frames(60);
    EXPECT_EQ(At(f), held);
    EXPECT_FALSE(f->Walking());
    f->Resume();
    Frames(30);
    EXPECT_NEAR(At(f).z, held.z + 1, 1e-3f);
}

TEST_F(Follower, ANewPathStartsFromItsFirstPointAndNoPathGoesNowhere) {
    WaypointFollower* f = Walker(100);
    f->SetPath(Path({{0, 0, 1}, {0, 0, 2}}));
    Frames(10);
    ASSERT_TRUE(f->Finished());
    f->SetPath(Path({{5, 0, 2}, {5, 0, 8}}));
    EXPECT_EQ(f->next, 0);
    Frames(10);
    EXPECT_NEAR(glm::distance(At(f), glm::vec3(5, 0, 8)), 0, 1e-3f);
    f->SetPath(nullptr);
    const glm::vec3 held = At(f);
    Frames(10);
    EXPECT_EQ(At(f), held);
    EXPECT_TRUE(f->Finished());
}

}  // namespace
}  // namespace wm::test
