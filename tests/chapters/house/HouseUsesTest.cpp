// The real house's touch controls and the uses on its props: the stick walks the player, the
// pad turns the view, the use button presses "Use" behind its blocker, the dish-washing props
// carry the chore from the sponge to the last plate on the stand, the baby's face and diaper
// volumes take the baby's uses, and the pig falls from the hand by physics.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "chapters/house/CribPickup.h"
#include "chapters/house/MsgArray.h"
#include "chapters/house/ReferenceManager.h"
#include "core/CountDownTimer.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "player/HandAnimEvents.h"
#include "player/IPickable.h"
#include "support/HouseSceneFixture.h"

namespace {

using VC = VariableConstants;
using wm::GameObject;

class HouseUses : public wm::test::HouseSceneFixture {
protected:
    static glm::vec2 TapPoint(std::string_view name) {
        const auto point = wm::UiQuery::TapPoint(Named(name));
        EXPECT_TRUE(point.has_value()) << name << " is not on screen";
        return point.value_or(glm::vec2(0));
    }
    static void Touch(wm::TouchPhase phase, glm::vec2 at) {
        wm::Input::FeedTouch(0, phase, at);
        Frames(1);
    }
    void Start(int type) {
        house()->InitLevel(type, true);
        VC::pendingEvents.clear();
    }
    // The level started and its opening message closed: the stick and the look pad are on screen.
    void Play(int type) {
        Start(type);
        house()->OnMsgPositiveBtnClick();
        Frames(2);
    }
};

// ---- touch controls -------------------------------------------------------------------------------

TEST_F(HouseUses, TheStickWalksThePlayerAndLetGoTheStickStandsStill) {
    Play(VC::LEVEL_DIAPER_CHANGE_SIMPLE);
    ASSERT_TRUE(Shown("Joystick"));
    GameObject* player = Named("FPS Player");
    const glm::vec3 before = player->transform()->position();
    const glm::vec2 centre = TapPoint("Joystick");

    Touch(wm::TouchPhase::Began, centre);
    Touch(wm::TouchPhase::Moved, centre + glm::vec2(0, 400));
    EXPECT_GT(wm::Input::joystick().y, 0.9f) << "pushed up to the rim: full speed ahead";
    EXPECT_FLOAT_EQ(wm::Input::joystick().x, 0);
    Frames(60);
    EXPECT_GT(glm::distance(player->transform()->position(), before), 0.5f) << "a second of walking";

    Touch(wm::TouchPhase::Ended, centre + glm::vec2(0, 400));
    EXPECT_EQ(wm::Input::joystick(), glm::vec2(0));
    Frames(30);  // the walker slows to a stop
    const glm::vec3 stopped = player->transform()->position();
    Frames(30);
    EXPECT_LT(glm::distance(player->transform()->position(), stopped), 0.01f);
}

TEST_F(HouseUses, DraggingOnThePadTurnsTheViewAndTheUseButtonHoldsUseOnceItsBlockerHides) {
    Play(VC::LEVEL_DIAPER_CHANGE_SIMPLE);
    ASSERT_TRUE(Shown("DragField"));
    GameObject* camera = Named("Main Camera");
    const glm::quat before = camera->transform()->rotation();
    const glm::vec2 pad = TapPoint("DragField");
    Touch(wm::TouchPhase::Began, pad);
    for (int i = 1; i <= 10; ++i) Touch(wm::TouchPhase::Moved, pad + glm::vec2(20.0f * i, 0));
    Touch(wm::TouchPhase::Ended, pad + glm::vec2(200, 0));
    Frames(10);
    EXPECT_GT(glm::angle(glm::inverse(before) * camera->transform()->rotation()), 0.05f) << "the view turned";

    GameObject* use = Named("UseButton");
    use->SetActive(true);  // as when the ray rests on something usable
    Frames(1);
    auto* blocker = Named("UseBlocker")->GetComponent<wm::Image>();
    EXPECT_TRUE(blocker->enabled()) << "the button is covered as it shows";
    Frames(45);  // 0.6 s
    EXPECT_FALSE(blocker->enabled()) << "and uncovered a moment later";
    const glm::vec2 at = TapPoint("UseButton");
    Touch(wm::TouchPhase::Began, at);
    Frames(1);
    EXPECT_TRUE(wm::Input::GetButton("Use"));
    Touch(wm::TouchPhase::Ended, at);
    Frames(1);
    EXPECT_FALSE(wm::Input::GetButton("Use"));
}

TEST_F(HouseUses, ThePicturesAreTouchedThroughAndTheLastTouchStartsTheLevelsCountdown) {
    Start(VC::LEVEL_DIAPER_CHANGE_SIMPLE);
    GameObject* pictures = Named("ControlPictures");
    ASSERT_FALSE(pictures->activeSelf()) << "the pictures wait to be shown";
    pictures->SetActive(true);
    Frames(1);
    EXPECT_TRUE(Shown("Picture_0"));
    auto* timer = CountDownTimer::Instance();
    ASSERT_NE(timer, nullptr);
    timer->totalTime = -1;  // not counting yet
    for (int picture = 0; picture < 4; ++picture) {
        Touch(wm::TouchPhase::Began, {10, 10});
        Touch(wm::TouchPhase::Ended, {10, 10});
        Frames(70);  // a touch a second at most
    }
    EXPECT_FALSE(pictures->activeSelf());
    EXPECT_GT(timer->totalTime, 0) << "the level's countdown started";
}

// ---- dish washing ---------------------------------------------------------------------------------

TEST_F(HouseUses, TheDishesGoFromTheSpongeThroughSoapAndWaterOntoTheStandAndTheLastPlateCompletes) {
    Start(VC::LEVEL_WASH_PLATES);
    Use("sponge");
    EXPECT_TRUE(Shown("SpongeHand"));
    EXPECT_FALSE(Shown("sponge"));
    EXPECT_EQ(Instruction(), Step(2));

    auto* events = house()->handsAnim->GetComponent<HandAnimEvents>();
    ASSERT_NE(events, nullptr);
    // Each dirty plate on the stack is soaped by the hands' clip; a second soaping while one runs
    // is refused.
    for (const char* plate : {"plate_soap_0", "plate_soap_1"}) {
        SCOPED_TRACE(plate);
        Use(plate);
        EXPECT_TRUE(house()->has_left_plate);
        EXPECT_TRUE(house()->CFCanvas->activeSelf()) << "the controls are covered while the hands soap";
        events->CallByName("OnPlateSoapPick");
        events->CallByName("OnPlateSoapFinish");
        EXPECT_FALSE(house()->has_left_plate);
    }
    ASSERT_TRUE(house()->all_plates_soaped);
    EXPECT_FALSE(Shown("PlateSoapStand"));
    EXPECT_EQ(Instruction(), Step(4));

    struct Plate {
        const char* onStand;
        int stepAfter;  // the step after the plate is on the stand; the last completes the level
    };
    for (const Plate& plate : {Plate{"plate_stand_0", 6}, Plate{"plate_stand_1", -1}}) {
        SCOPED_TRACE(plate.onStand);
        Use("plate_wash");
        EXPECT_TRUE(Shown("plate_hand_right"));
        EXPECT_EQ(house()->BabyItem.get(), Named("plate_hand_right"));
        Use("PlateStand");
        EXPECT_FALSE(Shown(plate.onStand)) << "an unwashed plate stays in the hand";
        house()->isWashed = true;  // the tap's water has run over it
        Use("PlateStand");
        EXPECT_TRUE(Shown(plate.onStand));
        EXPECT_FALSE(Shown("plate_hand_right"));
        if (plate.stepAfter >= 0) EXPECT_EQ(Instruction(), Step(plate.stepAfter));
    }
    EXPECT_TRUE(house()->is_current_level_completed);
}

// ---- the baby's volumes and the falling toy -----------------------------------------------------

TEST_F(HouseUses, TheBabysFaceAndDiaperVolumesTakeTheUsesTheBabyTakes) {
    for (const char* volume : {"FaceCollider", "DiapperCollider"}) {
        SCOPED_TRACE(volume);
        EXPECT_NE(Named(volume)->GetComponent<CribPickup>(), nullptr);
    }
    Start(VC::LEVEL_CHOOSNI_SIMPLE);
    house()->BabyItem = Named("Choosni");
    house()->HasBabyItem = true;
    house()->isWashed = true;
    Use("FaceCollider");
    EXPECT_TRUE(Shown("CribChoosni")) << "the pacifier given at the face is at the baby's mouth";
    EXPECT_FALSE(house()->HasBabyItem);
    EXPECT_TRUE(house()->is_current_level_completed);
}

TEST_F(HouseUses, ThePigIsCarriedAsItselfAndLetGoFallsBackToTheFloor) {
    Start(VC::LEVEL_GIVE_TOYS_TO_BABY_CRAWLING);
    GameObject* pig = Named("Toy_7");
    GameObject* toys = Named("Toys");
    Use("Toy_7");
    EXPECT_EQ(pig->transform()->parent(), Named("HandDropHolder")->transform());
    EXPECT_TRUE(pig->GetComponent<wm::Rigidbody>()->isKinematic);
    EXPECT_TRUE(Shown("HandToy_7"));
    const float inHand = pig->transform()->position().y;

    house()->OnPickingUp();  // the hands' picking event lets go
    EXPECT_EQ(pig->transform()->parent(), toys->transform());
    EXPECT_TRUE(pig->activeSelf());
    EXPECT_FALSE(Shown("HandToy_7"));
    Frames(120);
    EXPECT_LT(pig->transform()->position().y, inHand - 0.5f) << "it fell";
    EXPECT_LT(pig->transform()->position().y, 0.5f) << "onto the floor";
}

}  // namespace
