// The hospital's room triggers: only the mother counts; the doctor's door and room wait for
// the carry cot and the kid's room for the car key, staying armed; each level's use of the
// doctor's room; and the exit, which ticks the checklist once a level and never past its end.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "chapters/hospital/MomEnterDoctorRoom.h"
#include "chapters/hospital/MomEnterDoctorRoomDoor.h"
#include "chapters/hospital/MomEnterKidsRoomH.h"
#include "chapters/hospital/MomHospitalExit.h"
#include "chapters/hospital/MotherNeerBedTrigger.h"
#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "support/ChecklistRows.h"
#include "chapters/hospital/HeardCalls.h"
#include "support/EngineFixture.h"

namespace {

using VC = VariableConstants;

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
        mother = c->fpsPlayer->AddComponent<wm::BoxCollider>();
        stranger = wm::GameObject::Create("Nurse walking")->AddComponent<wm::BoxCollider>();
    }
    template <class T>
    T* Trigger(const char* name) {
        return wm::GameObject::Create(name)->AddComponent<T>();
    }
    int Heard(const std::string& call) const { return wm::test::HeardCalls(*c, call); }
    ReferenceManager_Hospital* c = nullptr;
    wm::Collider* mother = nullptr;
    wm::Collider* stranger = nullptr;
};

TEST_F(RoomTriggers, OnlyTheMotherSetsAPlaceOff) {
    auto* bed = Trigger<MotherNeerBedTrigger>("Bed");
    bed->OnTriggerEnter(stranger);
    bed->OnTriggerEnter(nullptr);
    EXPECT_TRUE(bed->gameObject()->activeSelf());
    EXPECT_TRUE(c->heard.empty());
    bed->OnTriggerEnter(mother);
    EXPECT_FALSE(bed->gameObject()->activeSelf());
    EXPECT_EQ(Heard("OnInstructionComplete"), 1);
}

// Each waits for what the mother must hold, staying armed; with it, it acts and hides.
TEST_F(RoomTriggers, TheDoorsAndRoomsWaitForWhatTheMotherMustHold) {
    struct Case {
        const char* what;
        int level;
        wm::Ref<wm::GameObject> ReferenceManager_Hospital::*held;
        std::function<wm::MonoBehaviour*(RoomTriggers&)> make;
        const char* acted;
    };
    const Case cases[] = {
        {"doctor's door", VC::LEVEL_HOSPITAL_BABY_WEIGHT, &ReferenceManager_Hospital::carry_cot_hand,
         [](RoomTriggers& t) { return t.Trigger<MomEnterDoctorRoomDoor>("Door"); }, "OnInstructionComplete"},
        {"doctor's room", VC::LEVEL_HOSPITAL_BABY_WEIGHT, &ReferenceManager_Hospital::carry_cot_hand,
         [](RoomTriggers& t) { return t.Trigger<MomEnterDoctorRoom>("Room"); }, "ShowChatD(Room)"},
        {"kid's room", VC::LEVEL_HOSPITAL_KEY_CAR_TO_HOSPITAL, &ReferenceManager_Hospital::keys_hand,
         [](RoomTriggers& t) { return t.Trigger<MomEnterKidsRoomH>("KidsRoom"); }, "StartChatD(KidsRoom,Kid,FPS Player)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        c->heard.clear();
        c->chating_done = false;
        ReferenceManager_Hospital::currentLevel = k.level;
        auto* trigger = dynamic_cast<wm::TriggerReceiver*>(k.make(*this));
        auto* object = dynamic_cast<wm::Component*>(trigger)->gameObject();
        (c->*k.held)->SetActive(false);
        trigger->OnTriggerEnter(mother);
        EXPECT_TRUE(object->activeSelf());
        EXPECT_TRUE(c->heard.empty());
        (c->*k.held)->SetActive(true);
        trigger->OnTriggerEnter(mother);
        EXPECT_FALSE(object->activeSelf());
        EXPECT_EQ(Heard(k.acted), 1);
    }
    EXPECT_FALSE(c->carry_cot_hand->activeSelf()) << "the room puts the cot down";
    EXPECT_TRUE(c->carry_cot_hospital->activeSelf());
}

TEST_F(RoomTriggers, TheKidsRoomsSecondEntrySendsJackToTheCar) {
    ReferenceManager_Hospital::currentLevel = VC::LEVEL_HOSPITAL_KEY_CAR_TO_HOSPITAL;
    Trigger<MomEnterKidsRoomH>("First")->OnTriggerEnter(mother);
    EXPECT_TRUE(c->chating_done);
    Trigger<MomEnterKidsRoomH>("Second")->OnTriggerEnter(mother);
    EXPECT_EQ(c->heard, (std::vector<std::string>{"StartChatD(First,Kid,FPS Player)", "StartKidWalkAnimToCar(false)"}));
}

TEST_F(RoomTriggers, TheDoctorsRoomActsByLevel) {
    struct Case {
        int level;
        std::vector<std::string> calls;
        bool hides;
    };
    const Case cases[] = {
        {VC::LEVEL_HOSPITAL_KID_CHECKUP, {"Rotate_to_Position(Receptionist,FPS Player)", "ShowChatD(Room)"}, true},
        {VC::LEVEL_HOSPITAL_KID_DROPS, {"Rotate_to_Position(Nurse,FPS Player)", "OnInstructionComplete"}, true},
        {VC::LEVEL_HOSPITAL_BABY_MEDICINE, {"OnInstructionComplete"}, true},
        {VC::LEVEL_HOSPITAL_LEAVE_HOSPITAL, {}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.level);
        c->heard.clear();
        ReferenceManager_Hospital::currentLevel = k.level;
        auto* room = Trigger<MomEnterDoctorRoom>("Room");
        room->OnTriggerEnter(mother);
        EXPECT_EQ(c->heard, k.calls);
        EXPECT_EQ(!room->gameObject()->activeSelf(), k.hides);
    }
}

// The injection starts a second after walking in, from the hidden trigger.
TEST_F(RoomTriggers, TheInjectionLevelSeatsTheMotherAndStartsTheInjectionASecondLater) {
    ReferenceManager_Hospital::currentLevel = VC::LEVEL_HOSPITAL_BABY_INJECTION;
    auto* room = Trigger<MomEnterDoctorRoom>("Room");
    room->OnTriggerEnter(mother);
    EXPECT_FALSE(room->gameObject()->activeSelf());
    EXPECT_EQ(Heard("HideCFCanvas"), 1);
    Frames(55);
    EXPECT_EQ(Heard("PlayInjectionAnim"), 0);
    Frames(10);
    EXPECT_EQ(Heard("PlayInjectionAnim"), 1);
}

TEST_F(RoomTriggers, TheExitTicksOnceALevelAndNeverPastItsLastLine) {
    TaskListManager* list = wm::test::MakeChecklist(6);
    list->SetupTasks({"walk out", "drive home"});
    auto* exit = Trigger<MomHospitalExit>("Exit");
    exit->OnTriggerEnter(mother);
    exit->OnTriggerEnter(mother);
    Frames(60);
    exit->OnTriggerEnter(mother);
    EXPECT_TRUE(exit->gameObject()->activeSelf());
    EXPECT_TRUE(list->IsTicked(0));
    EXPECT_FALSE(list->IsTicked(1)) << "walking in and out ticks one task";
    list->SetupTasks({"walk out"});  // the next level
    exit->OnTriggerEnter(mother);
    EXPECT_TRUE(list->IsTicked(0));
    list->testIndex = 1;  // the level's only line is done
    exit->OnTriggerEnter(mother);
    EXPECT_FALSE(list->IsTicked(1)) << "past the level's lines";
}

}  // namespace
