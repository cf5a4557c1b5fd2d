/*
 * Exercises small pose, scaling, random and tween helpers on objects built inside the engine
 * fixture. Each test creates its objects, calls a helper, and then either reads the transform at
 * once or advances time with Frames(count, seconds per frame) before reading it. Time moves only
 * through those Frames calls, so the expected values follow from the number and length of the
 * steps. Callbacks append to local vectors, which lets a test compare a whole sequence of
 * delivered values.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "core/MyUtils.h"
#include "core/ObjectScaler.h"
#include "core/TransformExtention.h"
#include "core/TransformExtensions.h"
#include "support/EngineFixture.h"

namespace {

using PoseAndUtils = wm::test::EngineFixture;

TEST_F(PoseAndUtils, LoadTransRestoresPositionAndScaleNotRotation) {
    auto* t = wm::GameObject::Create("hand")->transform();
    t->SetPosition({1, 2, 3});
    t->SetLocalScale({2, 2, 2});
    // The snapshot has to hold the values from this moment: if it followed the live transform, the
    // changes below would leave nothing to restore.
    const Trans2 snapshot(*t);
    t->SetPosition({9, 9, 9});
    t->SetLocalScale({1, 1, 1});
    t->SetEulerAngles({0, 90, 0});
    const glm::quat turned = t->rotation();
    TransformExtention::LoadTrans(*t, snapshot);
    EXPECT_EQ(t->position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(t->localScale(), glm::vec3(2, 2, 2));
    // The dot product of two unit quaternions is near 1 when they match. Had the load put back an
    // unturned pose, the 90 degree turn would give about 0.707.
    EXPECT_NEAR(glm::dot(t->rotation(), turned), 1.0f, 1e-5f);
}

TEST_F(PoseAndUtils, ScalerPassesFollowDurationSpeedAndRepeat) {
    struct Case {
        glm::vec3 start;
        bool repeatable;
        float afterSeconds;
        glm::vec3 expected;
    };
    // The curve doubles the scale at the end of a pass; duration 0.5 at speed 2 is 0.25 s.
    const Case cases[] = {
        {{1, 1, 1}, false, 0.125f, {1.5f, 1.5f, 1.5f}},
        {{1, 1, 1}, false, 1.0f, {2, 2, 2}},   // stops after one pass
        {{0, 0, 0}, true, 0.125f, {0, 0, 0}},  // a zero scale stays zero
        {{1, 1, 1}, true, 0.3125f, {2, 2, 2}},      // the frame after the pass restarts it
        {{1, 1, 1}, true, 0.4375f, {1.5f, 1.5f, 1.5f}},  // then half a pass again
    };
    for (const auto& c : cases) {
        auto* go = wm::GameObject::Create("pulse");
        go->transform()->SetLocalScale(c.start);
        auto* scaler = go->AddComponent<ObjectScaler>();
        scaler->MoveCurve = wm::Curve({{0, 1}, {1, 2}});
        scaler->duration = 0.5f;
        scaler->speed = 2;
        scaler->repeatable = c.repeatable;
        Frames(1, 0);  // starts: the pass begins from here
        // Adding 0.5 rounds to the nearest frame count. For 0.4375 s this is seven frames: four
        // complete the 0.25 s pass, the fifth restarts it, and two more reach its middle, hence
        // 1.5.
        Frames(static_cast<int>(c.afterSeconds / 0.0625f + 0.5f), 0.0625f);
        const glm::vec3 s = go->transform()->localScale();
        EXPECT_NEAR(s.x, c.expected.x, 1e-4f) << c.afterSeconds << " repeat " << c.repeatable;
        wm::Destroy(go);
        // One more frame of zero length lets the destruction take effect before the next case
        // builds its object.
        Frames(1, 0);
    }
}

TEST_F(PoseAndUtils, RandomIdsStayInsideTheirRanges) {
    bool sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        const int id = MyUtils::GenerateRandomId(0, 3);
        // The integer form excludes its upper bound while the float form below may return it. The
        // sawTop flag proves that 2, the highest allowed id, is really reachable.
        EXPECT_TRUE(id >= 0 && id < 3) << id;
        const float f = MyUtils::GenerateRandomId(0.0f, 1.0f);
        EXPECT_TRUE(f >= 0 && f <= 1) << f;
        sawTop = sawTop || id == 2;
    }
    EXPECT_TRUE(sawTop);
}

TEST_F(PoseAndUtils, LerpDeliversFromTheStartAndNeverTheEndAndASecondReplacesTheFirst) {
    // The fixed step equals the frame length used below, so a one-second lerp from 0 to 1 moves by
    // 0.25 per step.
    wm::Time::SetFixedDeltaTime(0.25f);
    auto* owner = wm::GameObject::Create("owner")->AddComponent<ObjectScaler>();
    owner->repeatable = false;
    std::vector<float> first, second;
    Frames(1, 0.25f);
    MyUtils::Lerp(0, 1, 1, *owner, [&](float v) { first.push_back(v); });
    // Eight frames cover two seconds, twice the duration, so a late delivery of the end value
    // would show up in the list.
    Frames(8, 0.25f);
    EXPECT_EQ(first, (std::vector<float>{0, 0.25f, 0.5f, 0.75f}));
    first.clear();
    MyUtils::Lerp(0, 1, 1, *owner, [&](float v) { first.push_back(v); });
    MyUtils::Lerp(10, 20, 1, *owner, [&](float v) { second.push_back(v); });
    Frames(8, 0.25f);
    EXPECT_EQ(first, std::vector<float>{0});  // delivered as it started, then stopped
    EXPECT_EQ(second.front(), 10);
}

TEST_F(PoseAndUtils, SpringPulseGoesUpAndComesBackToTheScaleBefore) {
    auto* t = wm::GameObject::Create("counter")->transform();
    MyUtils::PlaySpringEffectAnim(*t, glm::vec3(0));
    Frames(3, 0.02f);
    EXPECT_GT(t->localScale().x, 1.0f);
    // Exact equality is intended: the pulse must put back the earlier scale itself, not a value
    // close to it.
    Frames(10, 0.02f);
    EXPECT_EQ(t->localScale(), glm::vec3(1));
}

TEST_F(PoseAndUtils, ChangeObjectPositionCopiesTheLocalPoseByDefault) {
    auto* parent = wm::GameObject::Create("parent")->transform();
    parent->SetPosition({5, 0, 0});
    auto* target = wm::GameObject::Create("target", parent)->transform();
    target->SetLocalPosition({1, 2, 3});
    target->SetLocalScale({3, 3, 3});
    auto* obj = wm::GameObject::Create("obj");
    MyUtils::ChangeObjectPositon(*obj, *target);
    EXPECT_EQ(obj->transform()->parent(), nullptr);
    // The local numbers are copied without the parent's offset: the target stands at x = 5 + 1 = 6
    // in the world, yet the object gets 1. SetTransform below copies the world position instead.
    EXPECT_EQ(obj->transform()->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(obj->transform()->localScale(), glm::vec3(3, 3, 3));
    TransformExtensions::SetTransform(*obj->transform(), *target);
    EXPECT_EQ(obj->transform()->position(), glm::vec3(6, 2, 3));
}

}  // namespace
