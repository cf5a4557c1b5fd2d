// The hospital baby's poses and parameters per operation, the doctor's animation commands,
// the follow camera's step, the stethoscope's second model, and the doctor's check-up clip,
// whose events reach the hospital controller by name and in order.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "chapters/common/CamFollowPlayer.h"
#include "chapters/hospital/BabyHospital.h"
#include "chapters/hospital/DoctorCharactor.h"
#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/hospital/SoundManager_Hospital.h"
#include "chapters/hospital/TestStetho.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "player/HandAnimEvents.h"
#include "support/EngineFixture.h"

namespace {

using VC = VariableConstants;

// Uses the plain engine fixture and leaves each test to create only the characters, controller and
// sounds it needs.
class HospitalCharacters : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        wm::Application::SetPaths(".", WENDMOOR_SOURCE_DIR);
    }
    // Puts an animator with the named graph on the object. The baby tests store the result in
    // babyAnimator, while the doctor is given no reference, so his object must get its animator
    // here before his commands are called.
    static wm::Animator* Animated(wm::GameObject* o, const char* graph) {
        auto* a = o->AddComponent<wm::Animator>();
        a->SetController(wm::AnimatorController::Load(graph));
        return a;
    }
    // Compares rotations instead of angles, because different Euler triples can describe the same
    // turn, above all near a pitch of 90 degrees. The probe gets its rotation from the engine's
    // own conversion, so the axis order is not repeated here. A quaternion and its negative are
    // the same rotation, hence the absolute value. The limit of 0.9999 allows about 1.6 degrees of
    // difference.
    static void ExpectAngles(const wm::Transform* t, const glm::vec3& want) {
        const glm::quat got = t->localRotation();
        auto* ref = wm::GameObject::Create("probe")->transform();
        ref->SetLocalEulerAngles(want);
        EXPECT_GT(std::abs(glm::dot(got, ref->localRotation())), 0.9999f) << want.x << "," << want.y << "," << want.z;
    }
};

TEST_F(HospitalCharacters, TheBabysOperationsSetTheirParameterAndPoseInTheHospital) {
    wm::GameObject::Create("Hospital")->AddComponent<ReferenceManager_Hospital>();
    // One operation with the animator parameter it sets and the rotation it leaves. Angles of 10,
    // 20, 30 are the starting pose, so they mean that the operation must not turn the baby.
    struct Case {
        const char* what;
        std::function<void(BabyHospital&)> op;
        const char* parameter;
        bool on;
        glm::vec3 angles;
    };
    const Case cases[] = {
        {"crying", [](BabyHospital& b) { b.SetBabyCryAnim(true); }, "isCrying", true, {0, -2.5f, 0}},
        {"happy", [](BabyHospital& b) { b.SetBabyHappyAnim(true); }, "isHappy", true, {-88.9f, 90, 0}},
        {"not happy", [](BabyHospital& b) { b.SetBabyHappyAnim(false); }, "isHappy", false, {-82, 90, 0}},
        {"angry", [](BabyHospital& b) { b.SetBabyAngryAnim(true); }, "isAngry", true, {-81.54f, 90, 0}},
        {"laughing keeps its pose outside the house", [](BabyHospital& b) { b.SetBabyLaughingAnim(true); },
         "isLaughing", true, {10, 20, 30}},
        {"sitting", [](BabyHospital& b) { b.SetBabySitIdleAnim(true); }, "isSitIdl", true, {10, 20, 30}},
        {"sitting happy", [](BabyHospital& b) { b.SetBabySitHappyAnim(true); }, "isSitHappy", true, {0, -2.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pose for crying depends on the level within the plan. At 3 it is the ordinary 0,
        // -2.5, 0; at 0 it would be the first level's pose, which the next test covers.
        VC::CURRENT_LEVEL_ID_OF_LP = 3;
        // A new baby for each row, so no parameter or rotation carries over from the operation
        // before.
        auto* o = wm::GameObject::Create("Baby");
        auto* baby = o->AddComponent<BabyHospital>();
        baby->babyAnimator = Animated(o, "baby");
        o->transform()->SetLocalEulerAngles({10, 20, 30});
        c.op(*baby);
        EXPECT_EQ(baby->babyAnimator->GetBool(c.parameter), c.on);
        ExpectAngles(o->transform(), c.angles);
        // Sitting has a second condition: the ordinary idle must be off as well.
        if (std::string(c.parameter) == "isSitIdl") EXPECT_FALSE(baby->babyAnimator->GetBool("isIdl"));
    }
}

// The plan's first level: crying lies on the animation's root motion; stopping turns it back.
TEST_F(HospitalCharacters, TheBabyCryingInThePlansFirstLevelLiesOnRootMotionAndAfterTheInjectionFaceDown) {
    auto* hospital = wm::GameObject::Create("Hospital")->AddComponent<ReferenceManager_Hospital>();
    auto* o = wm::GameObject::Create("Baby");
    auto* baby = o->AddComponent<BabyHospital>();
    baby->babyAnimator = Animated(o, "baby");
    // Position 0 of the plan selects the special crying pose. Crying turns the baby to -74, 90, 0
    // with root motion on; stopping turns it to -81, 90, 0 and must switch root motion off again.
    VC::CURRENT_LEVEL_ID_OF_LP = 0;
    baby->SetBabyCryAnim(true);
    EXPECT_TRUE(baby->babyAnimator->applyRootMotion);
    EXPECT_TRUE(baby->babyAnimator->enabled());
    ExpectAngles(o->transform(), {-74, 90, 0});
    baby->SetBabyCryAnim(false);
    EXPECT_FALSE(baby->babyAnimator->applyRootMotion);
    ExpectAngles(o->transform(), {-81, 90, 0});
    // Away from the plan's first level, the injection flag on the controller decides the pose. The
    // same call that gave -74, 90, 0 above now gives 10, 0, 180.
    VC::CURRENT_LEVEL_ID_OF_LP = 2;
    hospital->has_injected = true;
    baby->SetBabyCryAnim(true);
    ExpectAngles(o->transform(), {10, 0, 180});
}

TEST_F(HospitalCharacters, TheBabysCryIsPlayedOnItsOwnSourceByTheHospitalSounds) {
    wm::GameObject::Create("Hospital")->AddComponent<ReferenceManager_Hospital>();
    auto* sounds = wm::GameObject::Create("Sounds")->AddComponent<SoundManager_Hospital>();
    auto cry = std::make_shared<wm::AudioClip>("cry", 100, std::vector<float>(6000, 0.1f));
    // Slot 9 is the only one filled, so the comparison below passes only if the cry is taken from
    // that index. The list is sized first because the slot is assigned by index.
    sounds->soundClips.assign(14, nullptr);
    sounds->soundClips[9] = cry;
    auto* o = wm::GameObject::Create("Baby");
    auto* baby = o->AddComponent<BabyHospital>();
    baby->babyAnimator = Animated(o, "baby");
    // The baby has its own source, and nothing hands it the sounds object: the call has to find
    // that object and have it play the clip on this source. No frame runs between a call and its
    // check, so starting and stopping must take effect at once.
    baby->babySource = o->AddComponent<wm::AudioSource>();
    baby->SetBabyCryAnim(true);
    EXPECT_TRUE(baby->babySource->isPlaying());
    EXPECT_EQ(baby->babySource->clip, cry);
    baby->SetBabyCryAnim(false);
    EXPECT_FALSE(baby->babySource->isPlaying());
}

TEST_F(HospitalCharacters, TheDoctorsCommandsSetTheirParameters) {
    // A row lists only the parameters its command answers for; what happens to the others is left
    // open. The injection row, for example, says nothing about walking.
    struct Case {
        const char* what;
        std::function<void(DoctorCharactor&)> op;
        std::vector<std::pair<const char*, bool>> bools;
    };
    const Case cases[] = {
        {"check-up", [](DoctorCharactor& d) { d.PlayBabyCheckupAnim(true); }, {{"is_checking_b", true}, {"is_walking", false}}},
        {"check-up over", [](DoctorCharactor& d) { d.PlayBabyCheckupAnim(false); }, {{"is_checking_b", false}}},
        {"injection", [](DoctorCharactor& d) { d.PlayDoctorInjectionAnim(); }, {{"is_injecting_b", true}}},
        {"standing", [](DoctorCharactor& d) { d.PlayDoctorIdleStandAnim(); }, {{"is_sit_idle", false}, {"is_stand_idle", true}}},
        {"seated", [](DoctorCharactor& d) { d.PlayDoctorIdleSitAnim(); },
         {{"is_stand_idle", false}, {"is_sit_idle", true}, {"is_walking", false}}},
        {"writing", [](DoctorCharactor& d) { d.PlayDoctorWritingAnim(true); }, {{"is_sit_writing", true}, {"is_injecting_b", false}}},
        {"stop all", [](DoctorCharactor& d) { d.StopAllAnims(); },
         {{"is_sit_writing", false}, {"is_injecting_b", false}, {"is_checking_b", false}, {"is_walking", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* o = wm::GameObject::Create("Doctor");
        wm::Animator* a = Animated(o, "doctor");
        // These four start true so that a false expected in a row has to come from the command.
        // Sitting down, for instance, must clear is_walking, which would otherwise still be true.
        for (const char* b : {"is_sit_writing", "is_injecting_b", "is_checking_b", "is_walking"}) a->SetBool(b, true);
        c.op(*o->AddComponent<DoctorCharactor>());
        for (const auto& [name, want] : c.bools) EXPECT_EQ(a->GetBool(name), want) << name;
    }
}

TEST_F(HospitalCharacters, TheDoctorTakesAPoseOfHisListAndIgnoresOneItLacks) {
    auto* o = wm::GameObject::Create("Doctor");
    auto* d = o->AddComponent<DoctorCharactor>();
    auto* pose = wm::GameObject::Create("Pose")->transform();
    pose->SetLocalPosition({1, 2, 3});
    // The list has one pose, so index 0 is its only valid one. Index 4 lies past the end and must
    // leave the doctor where the first call put him.
    d->positions = {pose};
    d->SetCharactorPosition(0);
    EXPECT_EQ(o->transform()->localPosition(), glm::vec3(1, 2, 3));
    d->SetCharactorPosition(4);
    EXPECT_EQ(o->transform()->localPosition(), glm::vec3(1, 2, 3));
}

// A frame long enough that the speed times the frame passes 1 lands exactly on the target.
TEST_F(HospitalCharacters, TheFollowCameraClosesInAndALongFrameLandsExactlyOnTarget) {
    auto* target = wm::GameObject::Create("Car")->transform();
    target->SetPosition({10, 0, 0});
    auto* cam = wm::GameObject::Create("CarCamera")->AddComponent<CamFollowPlayer>();
    cam->cameraTarget = target;
    // The offset is added to the target's position: 10, 0, 0 plus 0, 3, -5 gives 10, 3, -5 as the
    // place the camera ends up.
    cam->dist = {0, 3, -5};
    cam->lookTarget = target;
    Frames(1, 0.05f);
    EXPECT_EQ(cam->transform()->position(), glm::vec3(0)) << "still until it is moving";
    cam->isMoving = true;
    // The share of the way covered is 10 x 0.05 = 0.5, so x goes from 0 to 5.
    Frames(1, 0.05f);
    EXPECT_NEAR(cam->transform()->position().x, 5, 1e-4f) << "half way at 10 x 0.05";
    // Here 10 x 0.2 = 2, which is held at 1. Without that limit the camera would overshoot, and
    // the exact comparison below would fail.
    Frames(1, 0.2f);
    EXPECT_EQ(cam->transform()->position(), glm::vec3(10, 3, -5));
    // The camera's forward axis must point from 10, 3, -5 to the target at 10, 0, 0, which is the
    // direction 0, -3, 5.
    const glm::vec3 facing = cam->transform()->TransformDirection({0, 0, 1});
    EXPECT_GT(glm::dot(facing, glm::normalize(glm::vec3(0, -3, 5))), 0.9999f);
}

TEST_F(HospitalCharacters, TheStethoscopesSecondModelFollowsOnlyWhileListening) {
    auto* stetho = wm::GameObject::Create("Doctor")->AddComponent<TestStetho>();
    stetho->stetho_hand_obj = wm::GameObject::Create("Hand");
    stetho->stetho_hand_obj_2 = wm::GameObject::Create("Second");
    stetho->stetho_hand_obj->transform()->SetPosition({1, 1, 1});
    // Listening is still off, so after a frame the second model must remain at the origin although
    // the hand is at 1, 1, 1. With the flag on, a single frame is enough to bring it there.
    Frames(1);
    EXPECT_EQ(stetho->stetho_hand_obj_2->transform()->position(), glm::vec3(0));
    stetho->is_stethop_on = true;
    Frames(1);
    EXPECT_EQ(stetho->stetho_hand_obj_2->transform()->position(), glm::vec3(1, 1, 1));
}

// Watched frame by frame: the stethoscope to the doctor's hand and back to his neck, the torch
// taken with the light put out, the torch taken again (laid back on the desk after each take),
// and the eye check's chat.
TEST_F(HospitalCharacters, TheCheckupClipRaisesItsEventsInOrderToTheController) {
    auto* hospital = wm::GameObject::Create("Hospital")->AddComponent<ReferenceManager_Hospital>();
    ReferenceManager_Hospital::currentLevel = VC::LEVEL_HOSPITAL_BABY_CHECKUP;
    // Creates a prop with a chosen starting visibility. The test sees the clip's events only
    // through props appearing and disappearing, so each one starts in the state opposite to what
    // its event brings.
    auto prop = [](const char* name, bool shown) {
        wm::GameObject* g = wm::GameObject::Create(name);
        g->SetActive(shown);
        return wm::Ref<wm::GameObject>(g);
    };
    hospital->stethoscop_dr_neck = prop("stetho neck", true);
    hospital->stethoscop_dr_hand = prop("stetho hand", false);
    hospital->flash_room = prop("torch on the desk", true);
    hospital->flash_dr_hand = prop("torch in hand", false);
    // Starts lit, so finding it dark when the torch is taken shows that the light was put out.
    hospital->flash_light = prop("light", true);
    hospital->dialog_chatings = prop("chat", false);
    hospital->baby_checkup_chat_d_trigger_2 = prop("eye chat", true);
    auto* o = wm::GameObject::Create("Doctor");
    // The animator and the event receiver are on the object before the check-up starts, so they
    // are in place when the clip reaches its first event.
    Animated(o, "doctor");
    o->AddComponent<HandAnimEvents>();
    o->AddComponent<DoctorCharactor>()->PlayBabyCheckupAnim(true);
    std::vector<std::string> seen;
    // Holds the state last recorded, so the stethoscope adds an entry only when it changes hands
    // and not on every frame. It starts false to match the hidden prop.
    bool stethoInHand = false;
    // Six hundred frames, one at a time, because the props have to be looked at between frames to
    // catch the order of the events.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        Frames(1);
        if (hospital->stethoscop_dr_hand->activeSelf() != stethoInHand) {
            stethoInHand = !stethoInHand;
            seen.emplace_back(stethoInHand ? "stethoscope in hand" : "stethoscope at the neck");
        }
        // The torch has no remembered state; it is reset instead. If it stayed in the hand, the
        // same take would be added again on every frame and the second take could not be told from
        // the first. Relighting it here lets the second entry show whether that take left the
        // light on.
        if (hospital->flash_dr_hand->activeSelf()) {
            seen.emplace_back(hospital->flash_light->activeSelf() ? "torch in hand" : "torch in hand, light out");
            hospital->flash_dr_hand->SetActive(false);
            hospital->flash_room->SetActive(true);
            hospital->flash_light->SetActive(true);
        }
        // The chat stays open, so the last entry is checked to keep it from being added on each
        // later frame. The entry takes its name from the dialog object the controller selected, so
        // "eye chat" appears only if that was the second check-up trigger.
        if (hospital->dialog_chatings->activeSelf() && (seen.empty() || seen.back() != "eye chat"))
            seen.emplace_back(hospital->Dialog_System_Manager_ ? hospital->Dialog_System_Manager_->name() : "chat");
    }
    const std::vector<std::string> want = {"stethoscope in hand", "stethoscope at the neck", "torch in hand, light out",
                                           "torch in hand", "eye chat"};
    // The whole list is compared, so a missing, extra or misplaced event fails the test.
    EXPECT_EQ(seen, want);
}

}  // namespace
