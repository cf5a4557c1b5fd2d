// The throw game's small motion pieces on objects of their own: the sliding element's end
// and what it leaves behind, the rising pop-up, the followers and the flying cash.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "minigames/throw/AnimateCash.h"
#include "minigames/throw/AnimateObject.h"
#include "minigames/throw/CashAnimScript.h"
#include "minigames/throw/FollowTarget.h"
#include "minigames/throw/FollowTargetGeneric.h"
#include "minigames/throw/MoveSimpleUIElement.h"
#include "support/EngineFixture.h"

namespace {

using namespace ThrowGame;

// Puts each motion component of the throw game on a few bare objects, steps frames and compares
// positions, scales and visibility with values worked out from its speed or duration. At gives an
// object its parent first and its place afterwards, so the place is a world position even for a
// child. The tests count sixty frames to a second. They set targets, end points and speeds on a
// component before they start it, since the motion is measured from those.
class ThrowUiMotion : public wm::test::EngineFixture {
protected:
    static wm::GameObject* At(const char* name, const glm::vec3& where, wm::Transform* parent = nullptr) {
        auto* object = wm::GameObject::Create(name, parent);
        object->transform()->SetPosition(where);
        return object;
    }
};

TEST_F(ThrowUiMotion, ASlidingElementMovesAtSpeedSquaredAndEndsWithinFiveUnits) {
    struct Case {
        const char* what;
        // The test stops when the gap to the end point is five units or less: from 0 that leaves
        // the element near 95, while a start at 97 is already inside the gap and never moves.
        float startX;  // the end point is at x 100
        bool dontDestroy, dontHide;
        float after;    // seconds after the press
        float wantX;    // where it is then
        bool moving, exists, shown;
    };
    // Speed 10 is 100 units a second; a delay of 0.5 s before it moves.
    const Case cases[] = {
        {"under way", 0, true, true, 0.5f + 0.5f, 50, true, true, true},
        {"already close", 97, true, true, 0.5f + 3.0f / 60, 97, false, true, true},
        {"kept where it stopped", 0, true, true, 0.5f + 1.2f, 95, false, true, true},
        {"hidden, kept", 0, true, false, 0.5f + 1.2f, 95, false, true, false},
        {"gone", 0, false, false, 0.5f + 1.2f, 95, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds its objects in an emptied world, so an element kept by one case cannot
        // be met by the next.
        wm::Runtime::ResetAll();
        auto* start = At("start", {c.startX, 0, 0});
        auto* end = At("end", {100, 0, 0});
        // The element waits at -50, away from every start used here, so that the jump to its start
        // can be seen.
        auto* element = At("element", {-50, 0, 0});
        auto* slide = element->AddComponent<MoveSimpleUIElement>();
        slide->startPos = start;
        slide->endPos = end;
        slide->speed = 10;
        slide->delay = 0.5f;
        slide->dontDestroy = c.dontDestroy;
        slide->dontHide = c.dontHide;
        // The reference compares equal to null once the object is destroyed, which lets the check
        // below ask whether it still exists.
        const wm::Ref<wm::GameObject> ref(element);
        slide->StartMovement();
        EXPECT_EQ(element->transform()->position().x, c.startX) << "it jumps to its start";
        // The added half rounds to the nearest frame: 0.55 s is 33 frames, and a product slightly
        // under 33 would otherwise be cut to 32.
        Frames(static_cast<int>(c.after * 60 + 0.5f));
        ASSERT_EQ(ref != nullptr, c.exists);
        // After destruction the raw pointers element and slide must not be used, so the case ends
        // here.
        if (!c.exists) continue;
        // One frame moves the element about 1.67 units, so the tolerance of 2 covers a stop one
        // step early or late.
        EXPECT_NEAR(element->transform()->position().x, c.wantX, 2.0f);
        EXPECT_EQ(slide->start, c.moving);
        EXPECT_EQ(element->activeSelf(), c.shown);
    }
}

TEST_F(ThrowUiMotion, TheCashScriptSwitchesOnItsElements) {
    auto* holder = wm::GameObject::Create("holder");
    auto* script = holder->AddComponent<CashAnimScript>();
    for (int i = 0; i < 2; ++i) {
        auto* slide = At("element", {0, 0, 0})->AddComponent<MoveSimpleUIElement>();
        // Switched off first, so that being enabled at the end can only come from EnableScripts.
        slide->SetEnabled(false);
        script->scripts.emplace_back(slide);
    }
    script->scripts.emplace_back(nullptr);  // a slot the scene left empty
    script->EnableScripts();
    // Only the first two slots are read, because the third holds null and is there to show that
    // EnableScripts gets past it.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(script->scripts[i]->enabled());
}

TEST_F(ThrowUiMotion, ThePopUpGrowsRisesAndHidesBackAtItsPlaceASecondAfterArriving) {
    auto* popup = At("popup", {10, 20, 0});
    // Hidden while the component is added, so the switch to active below is what sets the pop-up
    // going.
    popup->SetActive(false);
    auto* rise = popup->AddComponent<AnimateObject>();
    popup->SetActive(true);
    EXPECT_EQ(rise->initialPosition, glm::vec3(10, 20, 0));
    // One frame more than a second: by then it has risen 400, from y 20 to 420, and is still
    // shown.
    Frames(61);
    EXPECT_NEAR(popup->transform()->localPosition().y, 420, 0.5f);
    EXPECT_NEAR(popup->transform()->localScale().x, 1.5f, 1e-3);
    EXPECT_TRUE(popup->activeSelf());
    Frames(61);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(popup->transform()->localPosition(), glm::vec3(10, 20, 0));
}

TEST_F(ThrowUiMotion, TheFollowersKeepTheirOffsetAndStopPutsThePoseBack) {
    auto* target = At("target", {0, 0, 0});
    auto* parent = At("parent", {5, 0, 0});
    // World x 7 under a parent at x 5 is local x 2, which is the local pose (2, 1, 0) expected
    // after each stop.
    auto* follower = At("follower", {7, 1, 0}, parent->transform());
    auto* follow = follower->AddComponent<FollowTarget>();
    follow->target = target->transform();
    // Stopping one that never started restores the pose it had when enabled.
    follower->transform()->SetLocalPosition({9, 9, 9});
    follow->StopMove();
    EXPECT_EQ(follower->transform()->localPosition(), glm::vec3(2, 1, 0));

    follow->StartMove();
    // The offset is the follower's world position less the target's, taken when the move starts:
    // (7, 1, 0) - (0, 0, 0).
    EXPECT_EQ(follow->offset, glm::vec3(7, 1, 0));
    target->transform()->SetPosition({0, 0, 10});
    Frames(1);
    EXPECT_EQ(follower->transform()->position(), glm::vec3(7, 1, 10));
    follow->ResetOffset();
    // No frame runs in between: ResetOffset itself puts the follower on the target.
    EXPECT_EQ(follower->transform()->position(), glm::vec3(0, 0, 10));
    EXPECT_EQ(follow->offset, glm::vec3(0));
    follow->StopMove();
    EXPECT_FALSE(follow->move);
    EXPECT_EQ(follower->transform()->localPosition(), glm::vec3(2, 1, 0));

    target->transform()->SetPosition({0, 0, 0});
    auto* generic = At("generic", {0, 3, 0})->AddComponent<FollowTargetGeneric>();
    generic->target = target->transform();
    // The component was added before it had a target, so it is enabled again by hand to take its
    // offset of (0, 3, 0) from the target at the origin.
    generic->OnEnable();  // as switched on with its target set
    target->transform()->SetPosition({4, 0, 0});
    Frames(1);
    EXPECT_EQ(generic->transform()->position(), glm::vec3(4, 3, 0));
}

TEST_F(ThrowUiMotion, CashIconsFlyInShrinkingAndTheFirstArrivalPutsThemAway) {
    auto* counter = At("counter", {300, 500, 0});
    auto* cash = wm::GameObject::Create("cash");
    auto* fly = cash->AddComponent<AnimateCash>();
    fly->duration = 0.5f;
    fly->destinationPoint = counter->transform();
    for (int i = 0; i < 3; ++i) At("icon", {i * 50.0f, 0, 0}, cash->transform());
    Frames(1);
    fly->AnimateTheCash();
    // Twenty frames are a third of a second, inside the flight of half a second, so the icon must
    // still be shown and already be smaller.
    Frames(20);
    auto* icon = cash->transform()->GetChild(2);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_LT(icon->localScale().x, 1.0f);
    // This makes 32 frames, about 0.53 s, just past the duration.
    Frames(12);
    EXPECT_FALSE(fly->once);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(cash->transform()->GetChild(i)->gameObject()->activeSelf()) << i;
}

}  // namespace
