// The hospital's room triggers: only the mother counts; the doctor's door and room wait for
// the carry cot and the kid's room for the car key, staying armed; each level's use of the
// doctor's room; and the exit, which ticks the checklist once a level and never past its end.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "chapters/hospital/MomEnterDoctorRoom.h"
#include "chapters/hospital/MomEnterDoctorRoomDoor.h"
#include "chapters/hospital/MomEnterKidsRoomH.h"
#include "chapters/hospital/MomHospitalExit.h"
#include "chapters/hospital/MotherNeerBedTrigger.h"
#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "core/Level.h"
#include "core/LevelManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "support/ChecklistRows.h"
#include "player/rig/SmoothMouseLook.h"
#include "support/EngineFixture.h"

namespace {

using VC = VariableConstants;

// The members are public because the factories in a later test are lambdas that call Trigger
// through a RoomTriggers reference. The test's class derives from this one, and protected access
// through a reference to the base would not compile.
class RoomTriggers : public wm::test::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        c = wm::GameObject::Create("Hospital")->AddComponent<ReferenceManager_Hospital>();
        c->carry_cot_hand = wm::GameObject::Create("carry_cot_hand");
        c->carry_cot_hospital = wm::GameObject::Create("carry_cot_hospital");
        c->keys_hand = wm::GameObject::Create("keys_hand");
        c->active_kid = wm::GameObject::Create("Kid");
        c->fpsPlayer = wm::GameObject::Create("FPS Player");
        c->receptionist = wm::GameObject::Create("Receptionist");
        c->nurse = wm::GameObject::Create("Nurse");
        c->dialog_chatings = wm::GameObject::Create("Chat");
        // The chat panel, and the cover below, start hidden so that finding them active later
        // shows the trigger did it.
        c->dialog_chatings->SetActive(false);
        c->CFCanvas = wm::GameObject::Create("Cover");
        c->CFCanvas->SetActive(false);
        c->fpsCamera = wm::GameObject::Create("View");
        look = c->fpsCamera->AddComponent<SmoothMouseLook>();
        // With the mother at the origin, this puts the receptionist at a yaw of 90 degrees, the
        // value the check-up case expects. The nurse stays at the origin until the test by level
        // moves her ahead.
        c->receptionist->transform()->SetPosition({1, 0, 0});  // to the mother's right
        wm::Application::SetPaths(".", WENDMOOR_SOURCE_DIR);
        for (auto [who, graph] : {std::pair{&c->active_kid, "hospital_kid"}, {&c->doctor, "doctor"}}) {
            // The kid already exists and is kept; the doctor has not been created above, so his
            // object is made here before the animator is added.
            if (!*who) *who = wm::GameObject::Create("Doctor");
            (*who)->AddComponent<wm::Animator>()->SetController(wm::AnimatorController::Load(graph));
        }
        level._instructions.resize(3);
        c->current_level_obj = &level;
        LevelManager::current_level_instruction = 0;
        // The triggers are handed these colliders directly, with no physics involved. The mother
        // is recognised by the collider on fpsPlayer; the stranger has the same kind of collider
        // on an object of its own.
        mother = c->fpsPlayer->AddComponent<wm::BoxCollider>();
        stranger = wm::GameObject::Create("Nurse walking")->AddComponent<wm::BoxCollider>();
    }
    template <class T>
    T* Trigger(const char* name) {
        // The name given here is what ChatOn compares, so triggers whose chats must be told apart
        // need different names.
        return wm::GameObject::Create(name)->AddComponent<T>();
    }
    void TearDown() override {
        wm::Application::SetPaths(".", ".");
        EngineFixture::TearDown();
    }
    // Steps closed since the level's start.
    static int Closed() { return LevelManager::current_level_instruction; }
    // The reference is tested before its name is read, because Reset leaves it empty and it stays
    // so until a chat opens.
    bool ChatOn(const std::string& trigger) const {
        return c->dialog_chatings->activeSelf() && c->Dialog_System_Manager_ && c->Dialog_System_Manager_->name() == trigger;
    }
    bool Walks(const wm::Ref<wm::GameObject>& who) const { return who->GetComponent<wm::Animator>()->GetBool("is_walking"); }
    // Back to the level's first step, no chat open.
    void Reset() {
        LevelManager::current_level_instruction = 0;
        for (Instruction& step : level._instructions) step.is_completed = false;
        c->dialog_chatings->SetActive(false);
        c->Dialog_System_Manager_ = nullptr;
        look->SetAngles(0, 0);
    }
    ReferenceManager_Hospital* c = nullptr;
    SmoothMouseLook* look = nullptr;
    Level level;
    wm::Collider* mother = nullptr;
    wm::Collider* stranger = nullptr;
};

// The stranger and the null collider come first, while the trigger is still armed; the mother's
// entry hides it, and after that a refusal would prove nothing.
TEST_F(RoomTriggers, OnlyTheMotherSetsAPlaceOff) {
    auto* bed = Trigger<MotherNeerBedTrigger>("Bed");
    bed->OnTriggerEnter(stranger);
    bed->OnTriggerEnter(nullptr);
    EXPECT_TRUE(bed->gameObject()->activeSelf());
    EXPECT_EQ(Closed(), 0);
    bed->OnTriggerEnter(mother);
    EXPECT_FALSE(bed->gameObject()->activeSelf());
    EXPECT_EQ(Closed(), 1);
}

// Each waits for what the mother must hold, staying armed; with it, it acts and hides.
TEST_F(RoomTriggers, TheDoorsAndRoomsWaitForWhatTheMotherMustHold) {
    struct Case {
        const char* what;
        int level;
        // The prop the mother must have in hand, as a pointer to member, so that one loop can
        // switch the cot or the key off and on.
        wm::Ref<wm::GameObject> ReferenceManager_Hospital::*held;
        std::function<wm::MonoBehaviour*(RoomTriggers&)> make;
        const char* chat;  // the chat it opens, or none: then it closes the step
    };
    const Case cases[] = {
        {"doctor's door", VC::LEVEL_HOSPITAL_BABY_WEIGHT, &ReferenceManager_Hospital::carry_cot_hand,
         [](RoomTriggers& t) { return t.Trigger<MomEnterDoctorRoomDoor>("Door"); }, nullptr},
        {"doctor's room", VC::LEVEL_HOSPITAL_BABY_WEIGHT, &ReferenceManager_Hospital::carry_cot_hand,
         [](RoomTriggers& t) { return t.Trigger<MomEnterDoctorRoom>("Room"); }, "Room"},
        {"kid's room", VC::LEVEL_HOSPITAL_KEY_CAR_TO_HOSPITAL, &ReferenceManager_Hospital::keys_hand,
         [](RoomTriggers& t) { return t.Trigger<MomEnterKidsRoomH>("KidsRoom"); }, "KidsRoom"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Reset();
        // The kid's room opens its chat only while this flag is false, and sets it on doing so;
        // its row expects that first-entry behaviour.
        c->chating_done = false;
        ReferenceManager_Hospital::currentLevel = k.level;
        // A factory returns a MonoBehaviour, which is not itself a TriggerReceiver, so the cast
        // goes across to the other base, and the next one goes back to reach the object. The
        // object is kept because it is checked again once the trigger has hidden it.
        auto* trigger = dynamic_cast<wm::TriggerReceiver*>(k.make(*this));
        auto* object = dynamic_cast<wm::Component*>(trigger)->gameObject();
        (c->*k.held)->SetActive(false);
        trigger->OnTriggerEnter(mother);
        EXPECT_TRUE(object->activeSelf());
        EXPECT_EQ(Closed(), 0);
        EXPECT_FALSE(c->dialog_chatings->activeSelf());
        (c->*k.held)->SetActive(true);
        // The same trigger is entered a second time, with only the held prop changed. That is what
        // shows the refused entry left it armed.
        trigger->OnTriggerEnter(mother);
        EXPECT_FALSE(object->activeSelf());
        if (k.chat) {
            EXPECT_TRUE(ChatOn(k.chat)) << k.chat;
        }
        // Opening a chat leaves the step open, so rows with a chat expect 0; the door, whose chat
        // is null, closes its step and expects 1.
        EXPECT_EQ(Closed(), k.chat ? 0 : 1);
    }
    // Both lines check what the doctor's room row did. They can wait until after the loop because
    // the kid's room row, which runs last, switches the key and not the cot.
    EXPECT_FALSE(c->carry_cot_hand->activeSelf()) << "the room puts the cot down";
    EXPECT_TRUE(c->carry_cot_hospital->activeSelf());
}

TEST_F(RoomTriggers, TheKidsRoomsSecondEntrySendsJackToTheCar) {
    ReferenceManager_Hospital::currentLevel = VC::LEVEL_HOSPITAL_KEY_CAR_TO_HOSPITAL;
    Trigger<MomEnterKidsRoomH>("First")->OnTriggerEnter(mother);
    EXPECT_TRUE(c->chating_done);
    EXPECT_TRUE(ChatOn("First"));
    EXPECT_FALSE(Walks(c->active_kid));
    // The second entry uses a new trigger, because the first is spent; what carries over is
    // chating_done on the hospital component. The open chat must still be the one from "First":
    // had this entry opened its own, the name would be "Second".
    Trigger<MomEnterKidsRoomH>("Second")->OnTriggerEnter(mother);
    EXPECT_TRUE(ChatOn("First")) << "no second chat";
    EXPECT_TRUE(Walks(c->active_kid)) << "Jack sets off for the car";
}

TEST_F(RoomTriggers, TheDoctorsRoomActsByLevel) {
    struct Case {
        int level;
        float yaw;  // where the mother then looks: the receptionist to her right, the nurse ahead, or as she was
        bool chat;  // the room's chat opens
        int closed;
        bool hides;
    };
    // Straight ahead of the mother, which is a yaw of 0, the value expected in the drops level.
    c->nurse->transform()->SetPosition({0, 0, 1});
    const Case cases[] = {
        {VC::LEVEL_HOSPITAL_KID_CHECKUP, 90, true, 0, true},
        {VC::LEVEL_HOSPITAL_KID_DROPS, 0, false, 1, true},
        {VC::LEVEL_HOSPITAL_BABY_MEDICINE, 0.5f, false, 1, true},
        {VC::LEVEL_HOSPITAL_LEAVE_HOSPITAL, 0.5f, false, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.level);
        Reset();
        // Starts slightly off zero so that a turn to the nurse can be told from no turn at all:
        // the drops level must bring the yaw from 0.5 to 0, while the last two leave it at 0.5.
        // Starting from 0, both outcomes would read the same. It follows Reset, which sets the
        // angles to 0.
        look->SetAngles(0.5f, 0);
        ReferenceManager_Hospital::currentLevel = k.level;
        auto* room = Trigger<MomEnterDoctorRoom>("Room");
        room->OnTriggerEnter(mother);
        EXPECT_NEAR(look->rotationX, k.yaw, 1e-3f);
        EXPECT_EQ(ChatOn("Room"), k.chat);
        EXPECT_EQ(Closed(), k.closed);
        EXPECT_EQ(!room->gameObject()->activeSelf(), k.hides);
    }
}

// The injection starts a second after walking in, from the hidden trigger.
TEST_F(RoomTriggers, TheInjectionLevelSeatsTheMotherAndStartsTheInjectionASecondLater) {
    ReferenceManager_Hospital::currentLevel = VC::LEVEL_HOSPITAL_BABY_INJECTION;
    auto* room = Trigger<MomEnterDoctorRoom>("Room");
    room->OnTriggerEnter(mother);
    EXPECT_FALSE(room->gameObject()->activeSelf());
    EXPECT_TRUE(c->CFCanvas->activeSelf()) << "the controls covered";
    auto* doctor = c->doctor->GetComponent<wm::Animator>();
    // The trigger is already inactive here, so the delayed start must survive that. 55 frames are
    // just under a second and 65 just over, which brackets the delay.
    Frames(55);
    EXPECT_FALSE(doctor->GetBool("is_injecting_b"));
    Frames(10);
    EXPECT_TRUE(doctor->GetBool("is_injecting_b"));
}

TEST_F(RoomTriggers, TheExitTicksOnceALevelAndNeverPastItsLastLine) {
    // Six rows for a list of two tasks and then of one, so row 1 still exists to be read when the
    // level has a single line.
    TaskListManager* list = wm::test::MakeChecklist(6);
    list->SetupTasks({"walk out", "drive home"});
    auto* exit = Trigger<MomHospitalExit>("Exit");
    exit->OnTriggerEnter(mother);
    exit->OnTriggerEnter(mother);
    // A second passes before the third entry, so it is the level, and not a short pause between
    // entries, that limits the exit to one tick.
    Frames(60);
    exit->OnTriggerEnter(mother);
    EXPECT_TRUE(exit->gameObject()->activeSelf());
    EXPECT_TRUE(list->IsTicked(0));
    EXPECT_FALSE(list->IsTicked(1)) << "walking in and out ticks one task";
    list->SetupTasks({"walk out"});  // the next level
    exit->OnTriggerEnter(mother);
    EXPECT_TRUE(list->IsTicked(0));
    // Moved by hand to 1 on a list of one line, the index is now just past the end. An exit that
    // ticked without checking the count would mark row 1.
    list->testIndex = 1;  // the level's only line is done
    exit->OnTriggerEnter(mother);
    EXPECT_FALSE(list->IsTicked(1)) << "past the level's lines";
}

}  // namespace
