// The hospital's usable objects: one table of what each shows and hides, what it sets going
// (an animation, a chat, a drive) and whether it closes the step, by level; the hand item they
// all register; the weighing's delayed close.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "chapters/hospital/AppointmentReciptPickup.h"
#include "chapters/hospital/BabyBedPickup.h"
#include "chapters/hospital/BabyBedPutup.h"
#include "chapters/hospital/BabyCarryCotDrPickup.h"
#include "chapters/hospital/BabyCarryCotPickup.h"
#include "chapters/hospital/BabyCarryCotPutup.h"
#include "chapters/hospital/BabyCribDropsPickup.h"
#include "chapters/hospital/BabyCribPickup.h"
#include "chapters/hospital/BabyCribPutup.h"
#include "chapters/hospital/BabyDropsPickup.h"
#include "chapters/hospital/BabyDropsPutupOnTable.h"
#include "chapters/hospital/BabyToyGiveup.h"
#include "chapters/hospital/BabyToyPickup.h"
#include "chapters/hospital/CarHPickup.h"
#include "chapters/hospital/CarryCotHospitalPutUp.h"
#include "chapters/hospital/CarryCotPikup.h"
#include "chapters/hospital/CarryCotPikupCar.h"
#include "chapters/hospital/CarryCotPutup.h"
#include "chapters/hospital/CarryCotPutupCar.h"
#include "chapters/hospital/CarryCotPutupOnTable.h"
#include "chapters/hospital/DropsPickupHome.h"
#include "chapters/hospital/DropsPutupHospital.h"
#include "chapters/hospital/FilePickup.h"
#include "chapters/hospital/KeysPickupH.h"
#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/hospital/WeightMachinPutup.h"
#include "core/DialogUtils.h"
#include "core/Level.h"
#include "core/LevelManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

namespace {

using VC = VariableConstants;
using C = ReferenceManager_Hospital;
using Obj = wm::Ref<wm::GameObject> C::*;

// One table serves three uses: SetUp creates an object for each entry, Reset looks through them
// for animators, and Named finds the ones a case lists. Named looks names up with at(), which
// throws on a name that is not here, so a prop used in kCases must be added here first.
const std::map<std::string, Obj> kProps = {
    {"baby_hand", &C::baby_hand}, {"baby_hand_left", &C::baby_hand_left}, {"carry_cot_hand", &C::carry_cot_hand},
    {"keys_hand", &C::keys_hand}, {"file_hand", &C::file_hand}, {"recipt_hand", &C::recipt_hand},
    {"toy_hand", &C::toy_hand}, {"drop_hand", &C::drop_hand}, {"baby", &C::baby},
    {"baby_in_carry_cot", &C::baby_in_carry_cot}, {"baby_in_carry_cot_hospital", &C::baby_in_carry_cot_hospital},
    {"baby_in_weight_machin", &C::baby_in_weight_machin}, {"baby_on_bed", &C::baby_on_bed},
    {"carry_cot_dr", &C::carry_cot_dr}, {"carry_cot_in_car_hospital", &C::carry_cot_in_car_hospital},
    {"toy_doctor_room", &C::toy_doctor_room}, {"toy_baby_in_carry_cot", &C::toy_baby_in_carry_cot},
    {"toy_baby_hand_dr_room", &C::toy_baby_hand_dr_room}, {"drop_room", &C::drop_room},
    {"drop_in_cot_dr", &C::drop_in_cot_dr}, {"drop_in_cot_hospital", &C::drop_in_cot_hospital},
    {"mom_kidsroom_collider1", &C::mom_kidsroom_collider1}, {"doctor", &C::doctor}, {"fpsPlayer", &C::fpsPlayer},
    {"baby_weight_chat_d_trigger", &C::baby_weight_chat_d_trigger},
    {"baby_medicine_chat_d_trigger", &C::baby_medicine_chat_d_trigger},
    {"hands", &C::hands}, {"ik_object", &C::ik_object}, {"active_kid", &C::active_kid},
    {"canvas_screen_fader", &C::canvas_screen_fader}, {"dialog_chatings", &C::dialog_chatings},
};

// What a use sets going, as the player sees it.
enum class Going { Nothing, BabyPicked, BabyTurning, DoctorWalks, SyrupGiven, KidWalks, Drive, WeightChat, MedicineChat };

// Gives null both for an empty reference and for an object without an animator. Reset counts on
// that to skip plain props; Shows does not check, so the props it reads must be given an animator
// in SetUp.
wm::Animator* AnimatorOn(const wm::Ref<wm::GameObject>& o) { return o ? o->GetComponent<wm::Animator>() : nullptr; }

// The open panel alone cannot tell one chat from another, since the chats share it, so the trigger
// it was opened from is compared as well, by identity.
bool ChatOn(const C& c, const wm::Ref<wm::GameObject>& trigger) {
    return c.dialog_chatings->activeSelf() && c.Dialog_System_Manager_.get() == trigger.get();
}

// Reads the lasting mark a use leaves rather than the moment it happened, so it can be asked after
// the wait. Nothing makes no demand here; that no drive began is checked separately by the test,
// through the fader.
bool Shows(const C& c, Going g) {
    switch (g) {
        case Going::Nothing: return true;
        case Going::BabyPicked: return AnimatorOn(c.hands)->GetBool("isBabyPicking");
        // Being enabled is enough of a sign only because Reset leaves this one animator disabled
        // and the others enabled.
        case Going::BabyTurning: return AnimatorOn(c.ik_object)->enabled();
        case Going::DoctorWalks: return AnimatorOn(c.doctor)->GetBool("is_walking");
        case Going::SyrupGiven: return AnimatorOn(c.hands)->GetBool("isDroping");
        case Going::KidWalks: return AnimatorOn(c.active_kid)->GetBool("is_walking");
        case Going::Drive: return c.canvas_screen_fader->activeSelf();
        case Going::WeightChat: return ChatOn(c, c.baby_weight_chat_d_trigger);
        case Going::MedicineChat: return ChatOn(c, c.baby_medicine_chat_d_trigger);
    }
    // Reached only with a value that is none of the enumerators, as each case above returns.
    return false;
}

using Make = std::function<HospitalPickup*(wm::GameObject*)>;
// Turns a component type into a factory, so that a table row can name the type while the component
// is added later, to the row's own new object. The returned pointer converts to HospitalPickup*,
// so a type that does not derive from it will not compile here.
template <class T>
Make A() {
    return [](wm::GameObject* o) { return o->AddComponent<T>(); };
}

// The rows fill this by position, so a new field belongs at the end with a default, like the last
// two. The lists give the state expected after the use; the test first puts each listed prop in
// the opposite state, apart from "self", which starts active, and stayHidden, which starts hidden.
struct Case {
    const char* what;
    Make make;
    int level;
    std::vector<std::string> shown, hidden, stayHidden;  // "self", "stand" (its parent), "first" (the stand's first child)
    bool completes;
    Going going;
    // The conditions the use finds, copied to is_baby_on_wm and has_injected before each row. A
    // row that sets only the second must still spell out the first, as "bed baby after the
    // injection gets the toy" does with false, true.
    bool onScale = false, injected = false;
};

// Take "bed baby off the scale": at level 3 with onScale true, baby_hand starts hidden and
// baby_in_weight_machin visible. After the use they have swapped, the step index has gone from 0
// to 1, and the hands' isBabyPicking is set. The next row has the same level without onScale: the
// step still closes, but baby_hand stays hidden.
const Case kCases[] = {
    {"slip", A<AppointmentReciptPickup>(), 6, {"recipt_hand"}, {"self"}, {}, true, Going::Nothing},
    {"bed baby off the scale", A<BabyBedPickup>(), 3, {"baby_hand"}, {"baby_in_weight_machin"}, {}, true,
     Going::BabyPicked, true},
    {"bed baby not on the scale moves nothing", A<BabyBedPickup>(), 3, {}, {}, {"baby_hand"}, true, Going::Nothing},
    {"bed baby before the injection is turned over", A<BabyBedPickup>(), 4, {}, {}, {"baby_hand"}, false,
     Going::BabyTurning},
    {"bed baby after the injection gets the toy", A<BabyBedPickup>(), 4, {"toy_baby_hand_dr_room"}, {"toy_hand"}, {},
     true, Going::Nothing, false, true},
    {"bed baby in the medicine level", A<BabyBedPickup>(), 5, {"baby_hand"}, {"self"}, {}, true, Going::Nothing},
    {"bed baby in another level", A<BabyBedPickup>(), 2, {}, {}, {"baby_hand"}, false, Going::Nothing},
    {"baby onto the bed", A<BabyBedPutup>(), 3, {"baby_on_bed"}, {"self", "baby_hand"}, {}, true, Going::DoctorWalks},
    {"baby out of the cot at home", A<BabyCarryCotDrPickup>(), 9, {"baby_hand", "self"}, {"baby_in_carry_cot"}, {}, true,
     Going::Nothing},
    {"baby out of the cot at the hospital", A<BabyCarryCotPickup>(), 2, {"baby_hand"}, {"baby_in_carry_cot_hospital"}, {},
     true, Going::Nothing},
    {"baby into the cot for the advice", A<BabyCarryCotPutup>(), 5, {"baby_in_carry_cot_hospital"},
     {"self", "baby_hand", "baby_hand_left", "drop_hand"}, {}, true,
     Going::MedicineChat},
    {"baby into the cot elsewhere", A<BabyCarryCotPutup>(), 3, {"baby_in_carry_cot_hospital"}, {"self", "baby_hand"}, {},
     true, Going::Nothing},
    {"syrup at the cradle", A<BabyCribDropsPickup>(), 9, {}, {}, {}, false, Going::SyrupGiven},
    {"baby from the crib", A<BabyCribPickup>(), 0, {"baby_hand"}, {"baby"}, {}, true, Going::Nothing},
    {"baby into the cradle", A<BabyCribPutup>(), 9, {"baby"}, {"baby_hand"}, {}, true, Going::Nothing},
    {"syrup picked up", A<BabyDropsPickup>(), 5, {"drop_hand"}, {"self"}, {}, true, Going::Nothing},
    {"syrup on the table", A<BabyDropsPutupOnTable>(), 5, {"drop_room"}, {"self", "drop_hand"}, {}, true, Going::Nothing},
    {"toy given", A<BabyToyGiveup>(), 2, {"toy_baby_in_carry_cot"}, {"toy_hand", "self"}, {}, true,
     Going::WeightChat},
    {"toy picked up", A<BabyToyPickup>(), 2, {"toy_hand"}, {"toy_doctor_room", "self"}, {}, true, Going::Nothing},
    {"car home", A<CarHPickup>(), 8, {"self"}, {}, {}, false, Going::Drive},
    {"car in another level", A<CarHPickup>(), 0, {"self"}, {}, {}, false, Going::Nothing},
    {"waiting area used", A<CarryCotHospitalPutUp>(), 1, {"self"}, {}, {}, false, Going::Nothing},
    {"cot off its stand", A<CarryCotPikup>(), 0, {"carry_cot_hand"}, {"stand"}, {}, true, Going::Nothing},
    {"cot out of the car at the hospital", A<CarryCotPikupCar>(), 1, {"carry_cot_hand"}, {"self"}, {}, true,
     Going::KidWalks},
    {"cot out of the car elsewhere", A<CarryCotPikupCar>(), 8, {"carry_cot_hand"}, {"self"}, {}, true, Going::Nothing},
    {"baby into the cot at home", A<CarryCotPutup>(), 0, {"baby_in_carry_cot"}, {"baby_hand"}, {}, true, Going::Nothing},
    {"cot into the car in the first level", A<CarryCotPutupCar>(), 0, {"first"}, {"self", "carry_cot_hand", "drop_hand"},
     {"carry_cot_in_car_hospital"}, true, Going::Drive},
    {"cot into the car leaving", A<CarryCotPutupCar>(), 8, {"carry_cot_in_car_hospital"}, {"self"}, {"first"}, true,
     Going::Drive},
    {"cot on the table at home", A<CarryCotPutupOnTable>(), 9, {"baby_in_carry_cot", "carry_cot_dr"},
     {"self", "carry_cot_hand"}, {}, true, Going::Nothing},
    {"syrup out of the cot at home", A<DropsPickupHome>(), 9, {"drop_hand"}, {"self", "drop_in_cot_dr"}, {}, true,
     Going::Nothing},
    {"syrup into the cot", A<DropsPutupHospital>(), 5, {"drop_in_cot_hospital"}, {"self", "drop_hand"}, {}, true,
     Going::Nothing},
    {"file", A<FilePickup>(), 0, {"file_hand"}, {"self"}, {}, true, Going::Nothing},
    {"car key", A<KeysPickupH>(), 0, {"keys_hand", "mom_kidsroom_collider1"}, {"self"}, {}, true, Going::Nothing},
    {"baby onto the scale", A<WeightMachinPutup>(), 2, {"baby_in_weight_machin"}, {"self", "baby_hand"}, {}, true,
     Going::Nothing},
};

// The level is a member of the fixture and the hospital component only points to it, so it
// outlives the scene, which the base TearDown handles before the members go.
class HospitalInteractables : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        c = wm::GameObject::Create("Hospital")->AddComponent<C>();
        for (const auto& [name, field] : kProps) c->*field = wm::GameObject::Create(name);
        // Eleven equal entries keep an index from 0 to 10 in range; the levels in the table go up
        // to 9.
        c->fps_start_positions.assign(11, glm::vec3(1, 2, 3));
        // Has to come before the controllers are loaded, as they are asked for by bare name. The
        // setting is static, so TearDown puts it back for the tests that follow.
        wm::Application::SetPaths(".", WENDMOOR_SOURCE_DIR);
        // These are the four props whose animators Shows reads. The first pair is spelled out to
        // fix the element type; the braces after it convert to that type.
        for (auto [field, graph] : {std::pair{&C::hands, "hands"}, {&C::ik_object, "ik_object"}, {&C::doctor, "doctor"},
                                    {&C::active_kid, "hospital_kid"}})
            (c->*field)->AddComponent<wm::Animator>()->SetController(wm::AnimatorController::Load(graph));
        // Three steps let the index move from 0 to 1 with further steps still ahead, so closing
        // the first step is not also reaching the end of the list.
        level._instructions.resize(3);
        c->current_level_obj = &level;
    }
    void TearDown() override {
        wm::Application::SetPaths(".", ".");
        EngineFixture::TearDown();
    }
    // Every prop hidden and every animation at rest, the level at its first step.
    void Reset() {
        // The rows share these props, so an animator bool left set by one row would satisfy Shows
        // for the next. Rebinding comes first, then the enabled flag, which is false for ik_object
        // alone.
        for (const auto& [name, field] : kProps)
            if (auto* a = AnimatorOn(c->*field)) {
                a->Rebind();
                a->SetEnabled(name != "ik_object");
            }
        // Of the props, only the chat panel and the fader are switched off here. The table test
        // sets the others a row lists; a prop the row does not list keeps the state the previous
        // row left it in.
        c->dialog_chatings->SetActive(false);
        c->canvas_screen_fader->SetActive(false);
        for (Instruction& step : level._instructions) step.is_completed = false;
        // The index is static and outlives the fixture, so each test has to start it from 0
        // itself. It is cleared together with the steps' flags, because the checks read both.
        LevelManager::current_level_instruction = 0;
        c->Dialog_System_Manager_ = nullptr;
        c->is_car_driving = false;
    }
    bool StepClosed() const { return level._instructions[0].is_completed; }
    // The object used, on a stand whose first child is the car's own cot.
    wm::GameObject* Item(const Case& k) {
        // The order of the two SetParent calls matters: "first" is attached before the item and so
        // is the stand's child 0, and the item its second. The pickup is added last, when its
        // object already has its parent. Destroying the stand takes both children with it, after
        // which the member first must not be used until the next call replaces it.
        auto* stand = wm::GameObject::Create("stand");
        first = wm::GameObject::Create("first");
        first->transform()->SetParent(stand->transform());
        auto* item = wm::GameObject::Create("self");
        item->transform()->SetParent(stand->transform());
        k.make(item);
        return item;
    }
    // The three special names are tried before the table because they belong to the current row's
    // object and change with each row.
    wm::GameObject* Named(const std::string& name, wm::GameObject* item) const {
        if (name == "self") return item;
        if (name == "stand") return item->transform()->parent()->gameObject();
        if (name == "first") return first;
        return (c->*kProps.at(name)).get();
    }
    C* c = nullptr;
    Level level;
    wm::GameObject* first = nullptr;
};

// Each row runs the same course on the shared hospital: reset, set the level and flags, put the
// listed props in their starting state, use the object, wait, compare. The trace names the row,
// since the failing line is the same for all of them.
TEST_F(HospitalInteractables, EachShowsHidesAndClosesItsStepByLevel) {
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.what);
        Reset();
        C::currentLevel = k.level;
        c->is_baby_on_wm = k.onScale;
        c->has_injected = k.injected;
        c->has_hand_item = false;
        wm::GameObject* item = Item(k);
        // Props that must appear start hidden, so that being visible later proves something. The
        // used object is the exception: where "self" is listed, the row checks that it is still
        // there after its use.
        for (const std::string& n : k.shown) Named(n, item)->SetActive(n == "self");
        for (const std::string& n : k.hidden) Named(n, item)->SetActive(true);
        for (const std::string& n : k.stayHidden) Named(n, item)->SetActive(false);
        // Keeps the scale's baby in agreement with the is_baby_on_wm flag, whether or not the row
        // lists that prop.
        if (k.onScale) c->baby_in_weight_machin->SetActive(true);
        item->GetComponent<HospitalPickup>()->PickUpItem();
        // At 60 frames a second this is four seconds, longer than the three the weighing takes to
        // close its step, so one wait serves every row.
        Frames(60 * 4);
        for (const std::string& n : k.shown) EXPECT_TRUE(Named(n, item)->activeSelf()) << n << " shown";
        for (const std::string& n : k.hidden) EXPECT_FALSE(Named(n, item)->activeSelf()) << n << " hidden";
        for (const std::string& n : k.stayHidden) EXPECT_FALSE(Named(n, item)->activeSelf()) << n << " left hidden";
        // Comparing the index rather than a flag also catches a step closed twice, which would
        // give 2.
        EXPECT_EQ(LevelManager::current_level_instruction, k.completes ? 1 : 0) << "steps closed";
        EXPECT_TRUE(Shows(*c, k.going)) << "what the use sets going";
        // Checked in both directions: a row with any other outcome fails if the fader comes on.
        EXPECT_EQ(c->canvas_screen_fader->activeSelf(), k.going == Going::Drive) << "a drive starts";
        EXPECT_TRUE(c->has_hand_item);
        EXPECT_EQ(c->hand_item.get(), item) << "put-downs register themselves too";
        // The stand goes with the item and "first" under it, and the frame that follows lets the
        // removal take effect before the next row builds objects of the same names.
        wm::Destroy(item->transform()->parent()->gameObject());
        Frames(1);
    }
}

TEST_F(HospitalInteractables, TurningTheBabyOverPutsItOnTheHandsLayerAndSeatsTheMotherBesideTheBed) {
    Reset();
    C::currentLevel = VC::LEVEL_HOSPITAL_BABY_INJECTION;
    auto* item = wm::GameObject::Create("self");
    item->AddComponent<BabyBedPickup>()->PickUpItem();
    EXPECT_EQ(c->baby_on_bed->layer(), VC::GUN_LAYER);
    EXPECT_TRUE(AnimatorOn(c->ik_object)->enabled()) << "the rig takes the baby";
    // The two waits bracket the one-second delay: after 55 frames, about 0.92 s, the rig still
    // holds, and after 65, about 1.08 s, it turns. Changing the delay means moving both.
    Frames(55);
    EXPECT_TRUE(AnimatorOn(c->ik_object)->GetCurrentAnimatorStateInfo(0).IsName("Hold"));
    Frames(10);
    EXPECT_TRUE(AnimatorOn(c->ik_object)->GetCurrentAnimatorStateInfo(0).IsName("RotateDown")) << "turned a second later";
    EXPECT_EQ(LevelManager::current_level_instruction, 0) << "the rig's events go on with the level";
}

TEST_F(HospitalInteractables, TheWeighingShowsTheWeightAtOnceAndClosesTheStepThreeSecondsLater) {
    Reset();
    C::currentLevel = VC::LEVEL_HOSPITAL_BABY_WEIGHT;
    // The message id is static, so it is cleared first; the 6 read below can then only come from
    // this use.
    DialogUtils::Msg_Id = 0;
    auto* item = wm::GameObject::Create("self");
    item->AddComponent<WeightMachinPutup>()->PickUpItem();
    EXPECT_EQ(DialogUtils::Msg_Id, 6);
    // 175 frames are about 2.92 s and the ten after them make 185, about 3.08 s, so the close is
    // pinned to within a few frames either side of three seconds.
    Frames(60 * 3 - 5);
    EXPECT_FALSE(StepClosed());
    Frames(10);
    EXPECT_TRUE(StepClosed());
    EXPECT_EQ(LevelManager::current_level_instruction, 1);
}

}  // namespace
