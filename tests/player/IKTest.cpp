// Hand and gaze pinning in the IK pass, the updater that hands targets over, and bone aim.

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "player/AimScript.h"
#include "player/IKControl.h"
#include "player/Ik_Updater.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

// The fixture puts an Animator and an IKControl on one body that stays at the origin. The hand and
// gaze tests call OnAnimatorIK(0) themselves instead of running frames, so each check reads what
// the last explicit pass wrote.
class IK : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        body = GameObject::Create("Body");
        animator = body->AddComponent<Animator>();
        ik = body->AddComponent<IKControl>();
        // The link is set by hand so that the pass writes to the very Animator the weight helpers
        // read.
        ik->animator = animator;
    }
    // Targets are root objects, not children of the body, so the given position is a world
    // position.
    Transform* Target(const char* name, glm::vec3 at) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        return g->transform();
    }
    float Right() const { return animator->GetIKPositionWeight(AvatarIKGoal::RightHand); }
    float Left() const { return animator->GetIKPositionWeight(AvatarIKGoal::LeftHand); }

    GameObject* body = nullptr;
    Animator* animator = nullptr;
    IKControl* ik = nullptr;
};

TEST_F(IK, GazeWeightFallsLinearlyToZeroAtFourUnits) {
    const struct {
        float distance, weight;
    } cases[] = {{0, 1}, {1, 0.75f}, {2, 0.5f}, {3.9f, 0.025f}, {4, 0}, {6, 0}};
    ik->ikActive = true;
    ik->lookObj = Target("Eye", {0, 0, 0});
    for (const auto& c : cases) {
        ik->lookObj->SetPosition({0, 0, c.distance});
        ik->OnAnimatorIK(0);
        EXPECT_NEAR(animator->lookAtWeight(), c.weight, 1e-5) << "at " << c.distance;
        // The look-at position is still passed on when the weight has fallen to zero.
        EXPECT_EQ(animator->lookAtPosition(), glm::vec3(0, 0, c.distance));
    }
}

TEST_F(IK, ActivePassPinsBothHandsAtFullWeight) {
    ik->ikActive = true;
    ik->rightHandObj = Target("R", {1, 1, 0});
    ik->LeftHandObj = Target("L", {-1, 1, 0});
    ik->OnAnimatorIK(0);
    EXPECT_EQ(Right(), 1);
    EXPECT_EQ(Left(), 1);
    EXPECT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::LeftHand), 1);
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), glm::vec3(1, 1, 0));
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftHand), glm::vec3(-1, 1, 0));
}

TEST_F(IK, InactivePassReleasesBothHandsAndTheGaze) {
    ik->ikActive = true;
    ik->rightHandObj = Target("R", {1, 1, 0});
    ik->LeftHandObj = Target("L", {-1, 1, 0});
    ik->lookObj = Target("Eye", {0, 0, 1});
    // The first pass really pins everything, so the zeros after the second one show a release and
    // not just the Animator's starting values.
    ik->OnAnimatorIK(0);
    ik->ikActive = false;
    ik->OnAnimatorIK(0);
    EXPECT_EQ(Right(), 0);
    EXPECT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::RightHand), 0);
    EXPECT_EQ(Left(), 0) << "the left hand must not stay pinned after a chore";
    EXPECT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::LeftHand), 0);
    EXPECT_EQ(animator->lookAtWeight(), 0);
}

TEST_F(IK, NothingAppliedWithoutTargetsOrWhileInactiveOrDisabled) {
    ik->ikActive = true;
    ik->OnAnimatorIK(0);
    EXPECT_EQ(Right(), 0);
    EXPECT_EQ(animator->lookAtWeight(), 0);
    ik->ikActive = false;
    ik->rightHandObj = Target("R", {1, 1, 0});
    ik->OnAnimatorIK(0);
    EXPECT_EQ(Right(), 0);
    ik->ikActive = true;
    ik->SetEnabled(false);
    ik->OnAnimatorIK(0);
    EXPECT_EQ(Right(), 0);
}

TEST_F(IK, UpdaterHandsOverItsTargetsAndTiesTheControlToItsObject) {
    Transform* oldLeft = Target("OldL", {0, 0, 0});
    ik->LeftHandObj = oldLeft;
    ik->SetEnabled(false);
    GameObject* holder = GameObject::Create("Holder");
    // The holder is inactive while its updater is filled in, because the handover happens on
    // activation. Added to an active object, the updater could be enabled with its fields still
    // empty.
    holder->SetActive(false);
    auto* updater = holder->AddComponent<Ik_Updater>();
    updater->_IK_Control = ik;
    updater->RH = Target("R", {1, 0, 0});
    updater->LookAt = Target("Eye", {0, 0, 1});
    holder->SetActive(true);
    EXPECT_TRUE(ik->enabled());
    EXPECT_EQ(ik->rightHandObj.get(), updater->RH.get());
    EXPECT_EQ(ik->lookObj.get(), updater->LookAt.get());
    EXPECT_EQ(ik->LeftHandObj.get(), oldLeft) << "an empty LH leaves the left target as it was";
    EXPECT_FALSE(ik->ikActive) << "the updater does not switch the pass on";
    holder->SetActive(false);
    EXPECT_FALSE(ik->enabled());
}

TEST_F(IK, AimTurnsTheEnabledBonesToTheirTargetsWithTheirOffsets) {
    GameObject* chest = GameObject::Create("Chest", body->transform());
    GameObject* spine = GameObject::Create("Spine", body->transform());
    auto* aim = body->AddComponent<AimScript>();
    aim->target_chest = Target("Right", {5, 0, 0});
    aim->target_spine = Target("Right2", {5, 0, 0});
    aim->enable_chest = true;
    // Facing +X is a yaw of 90, and the offset adds another 90. The sum of 180 points forward to
    // -Z, hence the -1 expected below.
    aim->offset_chest = {0, 90, 0};
    Frames(1);
    // The test never assigns aim->chest, so this shows that the script found the bone under the
    // body by itself.
    EXPECT_EQ(aim->chest.get(), chest->transform());
    const glm::vec3 f = chest->transform()->forward();
    EXPECT_NEAR(f.z, -1, 1e-4) << "looks to +X, then a quarter turn more";
    // The spine has a target too, so only its unset enable flag can explain why it still faces +Z.
    EXPECT_NEAR(spine->transform()->forward().z, 1, 1e-5) << "the spine is not enabled";
}

}  // namespace
}  // namespace wm::test
