// The supermarket's information desk on a bare controller: the clerk's arrival test against
// Jack's, her arrival opening all the TV sets at once, her use with and without a Jack, and a
// TV chosen: saved for the wall, the mother before the desk turned to the clerk, and the step
// closed by the clerk's booking, not by the choice.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "chapters/hospital/HospitalWalker.h"
#include "chapters/shopping/InformationDeskPickup.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "chapters/shopping/TVPickup_Shoping.h"
#include "core/AnimmationEventHandler.h"
#include "core/LevelManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "player/rig/SmoothMouseLook.h"
#include "support/EngineFixture.h"

namespace {

using VC = VariableConstants;
using Shop = ReferenceManager_Shoping;
using wm::GameObject;

// Builds a controller, a desk clerk and three TV sets in code, wires the references a scene would
// carry, then calls pickups and the walk directly. Outcomes are read from object states, animator
// flags, the saved choice and the controller's heard list, where an OnInstructionComplete entry
// stands for a closed step. A TV choice and the end of a walk take effect over several frames, so
// those tests let frames pass and check both before and after. Shop::currentLevel and
// LevelManager's instruction index are static and outlive a fixture, so tests that depend on them
// set them first.
class ShoppingDesk : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Must come before the clerk is built, because AnimatorController::Load is given bare
        // graph names such as desk_clerk and not paths.
        wm::Application::SetPaths(".", WENDMOOR_SOURCE_DIR);
        // tv_id is read back from the preferences later, so a value stored by an earlier run must
        // not be there to satisfy that check.
        wm::PlayerPrefs::DeleteAll();
        shop = GameObject::Create("Shop")->AddComponent<Shop>();
        shop->fpsPlayer = GameObject::Create("FPS Player");
        shop->fpsCamera = GameObject::Create("Pivot");
        look = shop->fpsCamera->AddComponent<SmoothMouseLook>();
        shop->rubic_cube_hand = GameObject::Create("CubeInHand");
        GameObject* clerk = GameObject::Create("Clerk");
        clerk->transform()->SetPosition({130, 0, -198});
        clerk->AddComponent<wm::Animator>()->SetController(wm::AnimatorController::Load("desk_clerk"));
        desk = clerk->AddComponent<InformationDeskPickup>();
        desk->position_2 = {130, 0, -198};
        shop->information_desker = clerk;
        shop->tv_market = GameObject::Create("TVSets");
        for (int i = 0; i < 3; ++i) {
            GameObject* tv = GameObject::Create("TVSet");
            tv->transform()->SetParent(shop->tv_market->transform(), false);
            // The colliders start disabled, so a set that becomes usable was opened by the code
            // under test.
            tv->AddComponent<wm::BoxCollider>()->SetEnabled(false);
            // The id equals the child index, which is why choosing Tv(2) must save 2.
            tv->AddComponent<TVPickup_Shoping>()->id = i;
        }
        Frames(1);
    }
    TVPickup_Shoping* Tv(int i) const {
        return shop->tv_market->transform()->GetChild(i)->gameObject()->GetComponent<TVPickup_Shoping>();
    }
    // Usable means that the set's collider is enabled; the object itself stays active throughout.
    bool TvUsable(int i) const {
        return shop->tv_market->transform()->GetChild(i)->gameObject()->GetComponent<wm::BoxCollider>()->enabled();
    }
    // A Jack with his own animator, as the counters' levels leave him.
    GameObject* Jack() const {
        GameObject* kid = GameObject::Create("Jack");
        kid->AddComponent<wm::Animator>()->SetController(wm::AnimatorController::Load("hospital_kid"));
        return kid;
    }
    // Counts everything heard since SetUp and is not cleared between passes, so a looping test
    // compares it with a count taken beforehand.
    long Steps() const { return std::count(shop->heard.begin(), shop->heard.end(), "OnInstructionComplete"); }

    Shop* shop = nullptr;
    SmoothMouseLook* look = nullptr;
    InformationDeskPickup* desk = nullptr;
};

TEST_F(ShoppingDesk, TheClerkHasArrivedAtHerStoppingDistanceWhereJackHasNot) {
    struct Case {
        bool pending;
        float remaining;
        bool hasPath;
        float speed;
        bool jack, clerk;
    };
    // The stopping distance is 0.3. At exactly 0.3 the clerk has arrived and Jack has not, at 0.29
    // both have, at 0.31 neither. A pending path blocks both even at 0.1, and so does a speed of
    // 0.5 while a path remains. The last row drops the path: the clerk then counts as arrived in
    // spite of her speed.
    for (const Case c : {Case{false, 0.3f, true, 0, false, true}, Case{false, 0.29f, true, 0, true, true},
                         Case{false, 0.31f, true, 0, false, false}, Case{true, 0.1f, true, 0, false, false},
                         Case{false, 0.1f, true, 0.5f, false, false}, Case{false, 0.3f, false, 0.5f, false, true}}) {
        SCOPED_TRACE(c.remaining);
        const HospitalWalker::AgentReading reading{c.pending, c.remaining, 0.3f, c.hasPath, {c.speed, 0, 0}};
        EXPECT_EQ(HospitalWalker::PathComplete(reading), c.jack) << "Jack's test, which the kid uses";
        EXPECT_EQ(InformationDeskPickup::PathComplete(reading), c.clerk);
    }
}

// Using her acts on a Jack only where a level has one: the TV level stages none, even after a
// counter's level left its Jack behind.
TEST_F(ShoppingDesk, UsingTheClerkLullsJackOnlyWhereTheLevelHasHim) {
    for (const bool withJack : {true, false}) {
        SCOPED_TRACE(withJack);
        GameObject* jack = Jack();
        shop->active_kid = jack;
        // active_kid is set in both passes; in the second, staging the TV desk has to make the
        // clerk leave this Jack alone.
        if (!withJack) shop->StageTvDesk();
        const long before = Steps();
        desk->PickUpItem();
        EXPECT_EQ(jack->GetComponent<wm::Animator>()->GetBool("is_kid_sleeping"), withJack);
        EXPECT_FALSE(shop->rubic_cube_hand->activeSelf());
        EXPECT_EQ(Steps(), before + 1) << "the step closes either way";
        // Using the clerk hides the cube, so it is shown again or the next pass would find it
        // hidden already.
        shop->rubic_cube_hand->SetActive(true);
    }
}

TEST_F(ShoppingDesk, HerArrivalAtTheTvSetsOpensAllThreeAndClosesTheFollowStep) {
    Level level;
    GameObject* follow = GameObject::Create("FollowPlace");
    level._instructions.resize(3);
    // Entry 1 matches the instruction index set below, so this is the object her arrival must
    // hide.
    level._instructions[1].instruction_object = follow;
    shop->current_level_obj = &level;
    Shop::currentLevel = VC::LEVEL_MARKET_BUY_TV;
    shop->StageTvDesk();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(TvUsable(i)) << "staged shut: " << i;
    LevelManager::current_level_instruction = 1;
    // A floor to walk on from the desk to the sets, three metres away.
    wm::ObjectSerializer::Load(wm::ObjectSerializer::Parse(R"([{"name": "Floor", "position": [0, -0.5, 0],
        "components": [{"type": "BoxCollider", "fields": {"size": [20, 1, 20]}}, {"type": "NavMeshStatic"}]}])",
                                                           "floor"),
                               nullptr, wm::World::activeScene(), "floor");
    // The floor is one unit thick and centred at -0.5, so its top lies at 0 and she starts just
    // above it.
    desk->transform()->SetPosition({0, 0.1f, 0});
    desk->position_2 = {3, 0, 3};
    GameObject* goal = GameObject::Create("Goal");
    goal->transform()->SetPosition({3, 0, 3});
    desk->target1 = goal->transform();
    desk->agent = desk->gameObject()->AddComponent<wm::NavMeshAgent>();
    // The same 0.3 as in the arrival cases, so the walk ends with that much or less remaining.
    desk->agent->stoppingDistance = 0.3f;
    Frames(2);
    shop->StartClerkWalk();
    ASSERT_TRUE(shop->is_kid_walking && desk->isNavmeshEnabled);
    EXPECT_TRUE(desk->GetComponent<wm::Animator>()->GetBool("is_walking"));
    // Ten frames are a sixth of a second at 60 a second, which shows that the sets open on arrival
    // and not when the walk starts.
    Frames(10);
    EXPECT_EQ(Steps(), 0) << "still on her way";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(TvUsable(i)) << i;
    Frames(600);
    EXPECT_FALSE(shop->is_kid_walking || desk->isNavmeshEnabled) << "both disarmed";
    EXPECT_FALSE(desk->GetComponent<wm::Animator>()->GetBool("is_walking"));
    EXPECT_FALSE(follow->activeSelf());
    EXPECT_EQ(Steps(), 1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(TvUsable(i)) << i;
    // A further second would expose an arrival that is reported again on later frames.
    Frames(60);
    EXPECT_EQ(Steps(), 1) << "one arrival";
    // The level is a local of this test, so the controller must let go of the pointer before the
    // fixture is torn down.
    shop->current_level_obj = nullptr;
    LevelManager::Reset();
}

TEST_F(ShoppingDesk, AChosenTvIsSavedTheMotherTurnsToTheClerkAndHerBookingClosesTheStep) {
    auto* booking = desk->gameObject()->AddComponent<AnimmationEventHandler>();
    // The booking calls NextInst on set 0 while set 2 is the one chosen, so the step is closed
    // through the clerk's event and not by the chosen set.
    booking->My_events.emplace_back().calls().push_back({Tv(0)->gameObject(), "NextInst", {}});
    Shop::currentLevel = VC::LEVEL_MARKET_BUY_TV;
    Tv(2)->PickUpItem();
    EXPECT_EQ(wm::PlayerPrefs::GetInt("tv_id", -1), 2);
    // Read straight after the choice with no frame in between: the mother is moved at once, and
    // only her turn takes time.
    const glm::vec3 at = shop->fpsPlayer->transform()->position();
    EXPECT_NEAR(at.x, 122.71f, 1e-3f);
    EXPECT_NEAR(at.z, -196.8f, 1e-3f);
    EXPECT_FALSE(look->enabled()) << "the turn takes the look";
    EXPECT_EQ(Steps(), 0) << "the choice itself closes nothing";
    Frames(150);  // the two-second turn and the booking
    const glm::vec3 d = glm::vec3(130, 0, -198) - at;
    // The clerk lies 7.29 along x and -1.2 along z from the mother, so the heading measured from
    // the z axis is about 99.3 degrees.
    EXPECT_NEAR(look->rotationX, glm::degrees(std::atan2(d.x, d.z)), 0.5f);
    EXPECT_NEAR(look->rotationY, 0, 0.5f) << "level with the floor";
    EXPECT_FALSE(look->enabled()) << "off for the rest of the level";
    EXPECT_EQ(Steps(), 1);
}

}  // namespace
