// The hospital's doctor, nurse and Jack on a walkable ward: the shared arrival test, each
// actor's arrival, their uses, one walk at a time, and walks that overlap without stealing
// each other's target or stopping each other.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "chapters/hospital/Docktor_AI_Hospital.h"
#include "chapters/hospital/KidPickup_Hospital.h"
#include "chapters/hospital/NurseAI_Hospital.h"
#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "core/Level.h"
#include "core/LevelManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "support/EngineFixture.h"
#include "support/FixtureScene.h"

namespace {

using VC = VariableConstants;
using Reading = HospitalWalker::AgentReading;

// In the reading's order of pending, remaining, stopping distance, path and velocity, each
// refusing row breaks just one condition. A remaining 0.3 against a stop of 0.3 is refused, so the
// comparison is strict, and a velocity of 1e-4 still counts as moving, so stillness means exactly
// zero. The velocity matters only while a path is held: the row without one arrives at speed 1.
TEST(HospitalWalkerArrival, ArrivedOnlyWithNoPathPendingInsideTheStopAndStandingOrPathless) {
    struct Case {
        const char* what;
        Reading agent;
        bool arrived;
    };
    const Case cases[] = {
        {"path still pending", {true, 0, 0.3f, false, {0, 0, 0}}, false},
        {"remaining equal to the stopping distance", {false, 0.3f, 0.3f, false, {0, 0, 0}}, false},
        {"outside the stop", {false, 2, 0.3f, true, {0, 0, 0}}, false},
        {"inside the stop with no path", {false, 0.1f, 0.3f, false, {1, 0, 0}}, true},
        {"inside with a path, standing exactly still", {false, 0.1f, 0.3f, true, {0, 0, 0}}, true},
        {"inside with a path, still moving", {false, 0.1f, 0.3f, true, {0, 0, 1e-4f}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(HospitalWalker::PathComplete(c.agent), c.arrived) << c.what;
}

// The controller singleton is wired by hand to objects of the fixture scene, and the level it
// reports to is a plain member here. A test starts walks through Walk, lets frames pass and then
// reads poses, flags and the number of closed steps.
class HospitalWalkers : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        wm::Application::SetPaths(".", WENDMOOR_SOURCE_DIR);
        wm::test::LoadFixtureScene("hospital_walkers.json");
        Frames(1);
        c = ReferenceManager_Hospital::Instance();
        c->active_kid = Find("Kid");
        c->nurse = Find("Nurse");
        c->fpsPlayer = Find("FPS Player");
        c->keys_hand = Find("Controller/keys_hand");
        c->recipt_hand = Find("Controller/recipt_hand");
        c->recipt_nurse_hand = Find("Controller/recipt_nurse_hand");
        doctor = Find("Doctor")->GetComponent<Docktor_AI_Hospital>();
        nurse = Find("Nurse")->GetComponent<NurseAI_Hospital>();
        kid = Find("Kid")->GetComponent<KidPickup_Hospital>();
        // Closing a step moves the level's index on. The tests close two at most, so with three
        // instructions the index still points at a real one afterwards.
        level._instructions.resize(3);
        c->current_level_obj = &level;
        FirstStep();
    }
    void TearDown() override {
        // The level dies with the fixture while the controller was given its address, so the
        // pointer is cleared before the base tears the engine down.
        c->current_level_obj = nullptr;
        EngineFixture::TearDown();
    }
    // The index is static and the flags belong to the level, so both are put back together. Tests
    // that loop over several cases call this to count from zero again.
    void FirstStep() {
        LevelManager::current_level_instruction = 0;
        for (Instruction& step : level._instructions) step.is_completed = false;
    }
    // Steps closed since the level's first.
    static int Closed() { return LevelManager::current_level_instruction; }
    // Callers dereference the result without a check, so a path used here must exist in the scene
    // file.
    static wm::GameObject* Find(const char* path) { return wm::World::FindByPath(path); }
    // As the controller starts a walk: the shared target written, the agent on, the walk begun.
    static void Walk(HospitalWalker* w, const char* target) {
        // One static holds the target for all walkers. It has to be written before StartWalking,
        // and the next Walk overwrites it even if an earlier walker is still on his way.
        VC::CURRENT_DESTINATION = Find(target)->transform();
        w->GetNavAgent()->SetEnabled(true);
        w->isNavmeshEnabled = true;
        w->StartWalking();
    }
    // Counts sixty frames to the second and drops a remainder: 3.5 s gives 210 frames.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60)); }
    static float From(const wm::GameObject* o, const char* point) {
        return glm::length(o->transform()->position() - Find(point)->transform()->position());
    }
    ReferenceManager_Hospital* c = nullptr;
    Docktor_AI_Hospital* doctor = nullptr;
    NurseAI_Hospital* nurse = nullptr;
    KidPickup_Hospital* kid = nullptr;
    Level level;
};

TEST_F(HospitalWalkers, TheDoctorReachesTheBedTakesHisPoseAndStartsTheCheckupUnderTheRoomCamera) {
    c->is_kid_walking = true;
    c->doctor_room_camera = wm::GameObject::Create("DoctorRoomCamera");
    // Created switched off, so that finding it active later proves the arrival turned it on.
    c->doctor_room_camera->SetActive(false);
    Walk(doctor, "Points/Bed");
    Seconds(6);
    EXPECT_FALSE(doctor->agent->enabled());
    EXPECT_FALSE(doctor->isNavmeshEnabled);
    // The walk's target was Bed, yet he must stand exactly at BedSide: the arrival moves him into
    // the pose after the agent has stopped.
    EXPECT_LT(From(doctor->gameObject(), "Points/BedSide"), 1e-4f) << "pose 1 of his poses";
    EXPECT_TRUE(doctor->GetComponent<wm::Animator>()->GetBool("is_checking_b"));
    EXPECT_TRUE(c->doctor_room_camera->activeSelf()) << "the view is the room camera's";
    EXPECT_TRUE(c->is_kid_walking) << "the doctor's arrival is not the kid's";
}

TEST_F(HospitalWalkers, TheNursesArrivalClosesAStepOnlyInTheDropsLevel) {
    // Both levels run on the same nurse and the same scene, so the step count and her position are
    // put back at the top of each pass.
    for (int level : {VC::LEVEL_HOSPITAL_KID_DROPS, VC::LEVEL_HOSPITAL_KID_CHECKUP}) {
        SCOPED_TRACE(level);
        FirstStep();
        ReferenceManager_Hospital::currentLevel = level;
        // The previous pass left her at the end of her walk. From the door she has a real distance
        // to cover again.
        nurse->transform()->SetPosition(Find("Points/NurseDoor")->transform()->position());
        Walk(nurse, "Points/NursePlace");
        Seconds(5);
        EXPECT_FALSE(nurse->agent->enabled());
        const bool drops = level == VC::LEVEL_HOSPITAL_KID_DROPS;
        EXPECT_EQ(Closed(), drops ? 1 : 0);
        Seconds(4);  // her drops clip, which the arrival starts, closes the next step as it ends
        EXPECT_EQ(Closed(), drops ? 2 : 0);
        // The comparison works both ways: in the drops level she must end exactly at position_2,
        // in the checkup level she must not be there.
        EXPECT_EQ(glm::length(nurse->transform()->localPosition() - nurse->position_2) < 1e-4f, drops);
    }
}

TEST_F(HospitalWalkers, JacksPlaceOnArrivalDependsOnTheLevelAndTheCarKey) {
    struct Case {
        const char* what;
        int level;
        bool keyInHand;
        bool posed, sitting;
    };
    const Case cases[] = {
        {"first level without the key: stays where he stopped", VC::LEVEL_HOSPITAL_KEY_CAR_TO_HOSPITAL, false, false, false},
        {"first level with the key", VC::LEVEL_HOSPITAL_KEY_CAR_TO_HOSPITAL, true, true, false},
        {"leaving the hospital", VC::LEVEL_HOSPITAL_LEAVE_HOSPITAL, false, true, false},
        {"drops level: sits", VC::LEVEL_HOSPITAL_KID_DROPS, false, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ReferenceManager_Hospital::currentLevel = k.level;
        c->keys_hand->SetActive(k.keyInHand);
        kid->gameObject()->SetActive(false);
        kid->gameObject()->SetActive(true);  // back at pose 0
        // Cleared by hand so that the sitting read at the end comes from this row's walk and not
        // from an earlier one.
        kid->GetComponent<wm::Animator>()->SetBool("is_sitting", false);
        c->is_kid_walking = true;
        Walk(kid, "Points/KidSeat");
        Seconds(7);
        EXPECT_FALSE(kid->agent->enabled());
        EXPECT_FALSE(c->is_kid_walking);
        // A posed row must match the seat's pose to 1e-4, and the row without a pose must be
        // farther off than that. The agent stops short of its target, which is why that row then
        // allows 0.6 around KidSeat.
        EXPECT_EQ(From(kid->gameObject(), "Points/KidSeatPose") < 1e-4f, k.posed);
        if (!k.posed) EXPECT_LT(From(kid->gameObject(), "Points/KidSeat"), 0.6f) << "where the agent stopped";
        EXPECT_EQ(kid->GetComponent<wm::Animator>()->GetBool("is_sitting"), k.sitting);
    }
}

// The nurse sets off while Jack walks: he keeps his own target and sits on arrival.
TEST_F(HospitalWalkers, OverlappingWalksKeepEachActorsOwnTargetAndWalk) {
    ReferenceManager_Hospital::currentLevel = VC::LEVEL_HOSPITAL_KID_DROPS;
    c->is_kid_walking = true;
    Walk(kid, "Points/KidSeat");
    // Half a second puts Jack well under way before the nurse's Walk overwrites the shared target.
    // If he read that static again while walking, he would head for her place instead of his seat.
    Seconds(0.5f);
    Walk(nurse, "Points/NursePlace");
    // Long enough for the nurse to arrive, but too short for her drops clip to end, which would
    // raise the count to 2. Jack has walked for 4 s by now and is still on his way.
    Seconds(3.5f);
    EXPECT_EQ(Closed(), 1) << "the nurse has arrived";
    EXPECT_TRUE(kid->is_walking);
    Seconds(4);
    EXPECT_LT(From(kid->gameObject(), "Points/KidSeatPose"), 1e-4f);
    EXPECT_TRUE(kid->GetComponent<wm::Animator>()->GetBool("is_sitting"));
}

TEST_F(HospitalWalkers, ASecondStartReplacesTheRunningWalk) {
    ReferenceManager_Hospital::currentLevel = VC::LEVEL_HOSPITAL_KID_DROPS;
    Walk(nurse, "Points/NursePlace");
    Seconds(0.5f);
    Walk(nurse, "Points/NursePlace");
    // Covers the walk and the clip that follows it. Were both walks alive, each would handle its
    // own arrival and the count would not stay at one arrival plus one clip.
    Seconds(9);
    EXPECT_EQ(Closed(), 2) << "one arrival, and the one drops clip it starts";
}

// The slip changes hands 0.4 s after the tap; only the nurse's hand-over closes the step.
TEST_F(HospitalWalkers, HandingTheSlipToTheNurseClosesTheStepAndToTheDoctorDoesNot) {
    struct Case {
        const char* who;
        HospitalWalker* walker;
        int steps;
        bool colliderOff;
    };
    const Case cases[] = {{"nurse", nurse, 1, true}, {"doctor", doctor, 0, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.who);
        FirstStep();
        // The row before has already swapped the two slips, so both are put back before the next
        // tap.
        c->recipt_hand->SetActive(true);
        c->recipt_nurse_hand->SetActive(false);
        k.walker->PickUpItem();
        // This is 21 frames, just before the 0.4 s mark, so nothing may have changed yet. The 6
        // frames that follow bring the total to 0.45 s, just past it.
        Seconds(0.35f);
        EXPECT_TRUE(c->recipt_hand->activeSelf());
        EXPECT_EQ(Closed(), 0);
        Seconds(0.1f);
        EXPECT_FALSE(c->recipt_hand->activeSelf());
        EXPECT_TRUE(c->recipt_nurse_hand->activeSelf());
        EXPECT_EQ(Closed(), k.steps);
        // The nurse's collider goes off with the hand-over, so she can't be tapped for it again,
        // while the doctor's stays on.
        EXPECT_EQ(!k.walker->GetComponent<wm::Collider>()->enabled(), k.colliderOff);
    }
}

}  // namespace
