// The house's start points and chore poses never put the view inside a wall or a piece of
// furniture: the camera's near plane is clear of every solid collider but the player's own,
// at the phone's portrait shape and at the default window's landscape one.

#include <cmath>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "player/rig/SmoothMouseLook.h"
#include "support/HouseSceneFixture.h"

namespace wm::test {
namespace {

struct Aspect {
    const char* name;
    float ratio;  // width over height
};
constexpr Aspect kAspects[] = {{"portrait 1080x2340", 1080.0f / 2340}, {"landscape 1280x720", 1280.0f / 720}};

class HouseCameraClearance : public HouseSceneFixture {
protected:
    // What the near plane of the view at its current place touches, by path; empty when clear.
    std::string Touched(const Aspect& aspect) {
        Physics::SyncTransforms();
        const Camera* eye = Camera::main();
        if (!eye) return "no main camera";
        // the sphere through the near plane's corners holds the whole plane, however it is turned
        const float halfHeight = std::tan(glm::radians(eye->fieldOfView / 2));
        const float reach = eye->nearClipPlane * std::sqrt(1 + halfHeight * halfHeight * (1 + aspect.ratio * aspect.ratio));
        const GameObject* player = ReferenceManager::Instance()->fpsPlayer.get();
        std::string touched;
        for (Collider* c : Physics::OverlapSphere(eye->transform()->position(), reach, Physics::AllLayers,
                                                  QueryTriggerInteraction::Ignore))
            if (!c->transform()->IsChildOf(player->transform())) touched += " '" + c->gameObject()->path() + "'";
        return touched;
    }
};

TEST_F(HouseCameraClearance, EveryStartPointAndChorePoseLeavesTheNearPlaneClear) {
    ReferenceManager* house = ReferenceManager::Instance();
    // the measure itself: a view moved into a wall touches it
    GameObject* wall = Named("Wall_n0");
    ASSERT_NE(wall, nullptr);
    const glm::vec3 eyeAbovePlayer = Camera::main()->transform()->position() - house->fpsPlayer->transform()->position();
    house->fpsPlayer->transform()->SetPosition(wall->transform()->position() - eyeAbovePlayer);
    EXPECT_NE(Touched(kAspects[0]).find("Wall_n0"), std::string::npos);

    ASSERT_FALSE(house->fps_start_positions.empty());
    ASSERT_FALSE(house->fpsAnimTransforms.empty());
    for (size_t i = 0; i < house->fps_start_positions.size(); ++i) {
        house->fpsPlayer->transform()->SetPosition(house->fps_start_positions[i]);
        if (i < house->fps_start_rotations.size()) house->Look()->SetAngles(house->fps_start_rotations[i], 0);
        for (const Aspect& aspect : kAspects)
            EXPECT_EQ(Touched(aspect), "") << "start point " << i << ", " << aspect.name;
    }
    for (size_t id = 0; id < house->fpsAnimTransforms.size(); ++id) {
        house->ChangeToAnimPose(static_cast<int>(id));
        for (const Aspect& aspect : kAspects) EXPECT_EQ(Touched(aspect), "") << "chore pose " << id << ", " << aspect.name;
    }
}

}  // namespace
}  // namespace wm::test
