// The walker on a character controller: the joystick walks the capsule on a floor until a
// wall stops it, and the stance's capsule height fits the capsule and the view.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "player/rig/FPSRigidBodyWalker.h"
#include "player/rig/SmoothMouseLook.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

class WalkerOnAController : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Box({0, -0.5f, 0}, {40, 1, 40});  // the floor
        Box({0, 1.5f, 4.1f}, {6, 3, 0.2f});  // a wall ahead, its face at z 4
        GameObject* body = GameObject::Create("FPS Player");
        body->transform()->SetPosition({0, 1.3f, 0});
        capsule = body->AddComponent<CapsuleCollider>();
        capsule->SetIsTrigger(true);
        capsule->radius = 0.3f;
        capsule->height = 2.4f;
        capsule->center = {0, -0.1f, 0};
        body->AddComponent<CharacterController>();
        walker = body->AddComponent<FPSRigidBodyWalker>();
        pivot = GameObject::Create("Pivot", body->transform())->transform();
        pivot->SetLocalPosition({0, 0.35f, 0});
        pivot->gameObject()->AddComponent<SmoothMouseLook>();
        Frames(10);
    }
    void TearDown() override {
        // The joystick is set through a static call, so a push left in place could outlast this
        // fixture.
        Input::FeedJoystick({0, 0});
        EngineFixture::TearDown();
    }
    static void Box(const glm::vec3& at, const glm::vec3& size) {
        GameObject* o = GameObject::Create("Box");
        o->transform()->SetPosition(at);
        o->AddComponent<BoxCollider>()->size = size;
    }
    glm::vec3 At() const { return walker->transform()->position(); }

    CapsuleCollider* capsule = nullptr;
    FPSRigidBodyWalker* walker = nullptr;
    Transform* pivot = nullptr;
};

TEST_F(WalkerOnAController, TheJoystickWalksItUpToAWallAndNoFurther) {
    Input::FeedJoystick({0, 1});
    // Few enough frames that the wall is still ahead; the next 120 bring the walker to it.
    Frames(30);
    EXPECT_NEAR(walker->currentSpeed, walker->walkSpeed, 0.05f) << "on the open floor at its pace";
    Frames(120);
    EXPECT_NEAR(At().z, 4 - 0.3f, 0.03f) << "stopped at the wall's face";
    EXPECT_NEAR(At().y, 1.3f, 0.03f) << "on the floor";
    // The joystick is still pushed forward here, so the speed must follow the movement achieved,
    // not the input.
    EXPECT_LT(walker->currentSpeed, 0.05f) << "held by the wall it does not walk";
}

TEST_F(WalkerOnAController, TheStanceHeightFitsTheCapsuleOnItsFootAndMovesTheView) {
    walker->standingCapsuleHeight = 1.75f;  // sitting down
    Frames(2);
    EXPECT_FLOAT_EQ(capsule->height, 1.75f);
    // Standing, the foot is at -0.1 - 1.2 = -1.3 from the transform. At 1.75 it stays there only
    // if the centre drops to -1.3 + 0.875 = -0.425.
    EXPECT_NEAR(capsule->center.get().y - capsule->height / 2, -1.3f, 1e-5f) << "the foot stays on the floor";
    EXPECT_NEAR(pivot->localPosition().y, 0.35f - 0.65f, 1e-5f) << "the view comes down with the capsule's top";
    EXPECT_NEAR(At().y, 1.3f, 0.03f);
    // Standing up must bring the pivot back to its first height, so the lowering cannot add up
    // over changes.
    walker->standingCapsuleHeight = 2.4f;  // up again
    Frames(2);
    EXPECT_FLOAT_EQ(capsule->height, 2.4f);
    EXPECT_NEAR(pivot->localPosition().y, 0.35f, 1e-5f);
}

}  // namespace
}  // namespace wm::test
