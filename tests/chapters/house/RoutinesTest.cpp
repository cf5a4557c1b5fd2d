// The house controller's routines on a bare controller: the diaper throw, poop with the dust
// tray, the toilet, the pee dialog, music for the baby, the kid's walks and goodbye, homework.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "chapters/house/MsgArray.h"
#include "chapters/house/KidPickup.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/Baby.h"
#include "player/HandAnimEvents.h"
#include "player/rig/FPSRigidBodyWalker.h"
#include "support/HouseSceneFixture.h"

namespace {

using VC = VariableConstants;
using wm::GameObject;

// A bare house controller with just a cover canvas, a task text and a message table. The tests
// fill in the fields a routine needs, call it the way an animation event or a button would, and
// then step frames. They count 60 frames as one second, so a wait is checked by looking a little
// before and a little after its end.
class Routines : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        house = GameObject::Create("ReferenceManager")->AddComponent<ReferenceManager>();
        house->CFCanvas = GameObject::Create("Cover");
        house->currentTaskMsg = GameObject::Create("Task")->AddComponent<wm::Text>();
        texts = GameObject::Create("MsgArray")->AddComponent<MsgArray>();
        // One frame passes before the message table is written, so the test text goes in after the
        // new components have had their first frame.
        Frames(1);
        // Step n of every level type reads "step n".
        std::vector<std::string> steps;
        // Twelve steps give indices 0 to 11, enough for the highest step read in these tests, step
        // 10.
        for (int n = 0; n < 12; ++n) steps.push_back("step " + std::to_string(n));
        texts->taskMsgList.assign(MsgArray::kSlots, steps);
    }
    std::string Step() const { return house->currentTaskMsg->text; }
    // Finds the flying copy by the name the throw gives it. A null result serves two checks: the
    // copy has not appeared yet, or it has already been removed.
    static GameObject* Thrown() {
        for (auto* t : wm::World::FindObjectsOfType<wm::Transform>(false))
            if (t->gameObject()->name() == "DiapperWithRb") return t->gameObject();
        return nullptr;
    }
    // Each shape gets a material of its own, so a "_Blend" written to the diaper cannot show up on
    // the hands and make a check pass by accident.
    static GameObject* Shape(const char* name, bool active) {
        GameObject* g = GameObject::Create(name);
        g->AddComponent<wm::MeshRenderer>()->SetMaterial(std::make_shared<wm::Material>());
        g->SetActive(active);
        return g;
    }
    // A diaper in hand over a bin `target` metres away from the hand.
    void HoldDiaper(glm::vec3 hand, glm::vec3 target) {
        // The template is inactive, so the throw has to switch on its copy and leave the template
        // as it was. The body on it is what lets the copy fly.
        GameObject* prefab = Shape("DiaperTemplate", false);
        prefab->AddComponent<wm::BoxCollider>();
        prefab->AddComponent<wm::Rigidbody>();
        prefab->transform()->SetLocalScale({0.25f, 0.06f, 0.2f});
        house->diapperFrefab = prefab;
        house->diapperHand = Shape("DiaperHand", true);
        house->hands_body = Shape("HandsBody", true);
        house->handTransform = GameObject::Create("ThrowPoint")->transform();
        house->handTransform->SetPosition(hand);
        GameObject* aim = GameObject::Create("BinTarget");
        // Both points are set as world positions, so the throw has to cover target minus hand.
        // From (0, 1.4, 0) to (1.5, 0.8, -1.2) that is 1.5 across, 0.6 down and -1.2 in z.
        aim->transform()->SetPosition(target);
        house->hasBabyDiaper = true;
        house->HasBabyItem = true;
        // This only starts the throw and hands over the aim. The diaper leaves the hand when the
        // test calls OnThrowObject, which stands for the release event of the hand animation.
        house->StartThrowAnim(aim->transform());
    }
    ReferenceManager* house = nullptr;
    MsgArray* texts = nullptr;
};

// ---- the diaper throw -----------------------------------------------------------------------------

TEST_F(Routines, TheThrownDiaperIsAtTheAimPointOneSecondAfterItLeavesTheHand) {
    // Three height differences, -0.6, +0.8 and 0, because the vertical part of the launch speed is
    // the one that depends on the sign of the height.
    struct Case {
        const char* what;
        glm::vec3 hand, target;
    };
    const Case cases[] = {
        {"down into a bin", {0, 1.4f, 0}, {1.5f, 0.8f, -1.2f}},
        {"up onto a shelf", {0, 1.0f, 0}, {-1.0f, 1.8f, 0.5f}},
        {"level", {0, 1.2f, 0}, {0.0f, 1.2f, 2.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The diaper of the previous case is still in the world, as it lives for ten seconds.
        // Renaming it keeps Thrown() from returning it in place of the new one.
        if (auto* old = Thrown()) old->SetName("landed");
        HoldDiaper(c.hand, c.target);
        house->OnThrowObject();
        Frames(1);
        GameObject* diaper = Thrown();
        ASSERT_NE(diaper, nullptr);
        // The clock starts once the copy exists, one frame after the release. The loop can run at
        // most a frame past the second, which the tolerances below absorb.
        const float thrownAt = wm::Time::time();
        while (wm::Time::time() - thrownAt < 1.0f) Frames(1);
        const glm::vec3 at = diaper->transform()->position();
        EXPECT_NEAR(at.x, c.target.x, 0.1f);
        EXPECT_NEAR(at.z, c.target.z, 0.1f);
        // Counting the height twice, or leaving it out, would miss by 0.6 m in the first case and
        // 0.8 m in the second, far beyond 0.15 m. The level case cannot show that mistake.
        EXPECT_NEAR(at.y, c.target.y, 0.15f) << "the height difference counts once";
    }
}

TEST_F(Routines, TheThrowLooksLikeTheHeldDiaperAndGuidesOnByLevel) {
    // A clean diaper expects a blend of 0 and a dirty one 1. The hands depend on the level
    // instead: in the simple level they count as washed with the throw itself, with a blend of 1,
    // while in the powder level they stay unwashed at 0.
    struct Case {
        bool clean;
        int level;
        float diaperBlend, handsBlend;
        bool handsCountAsWashed;
    };
    const Case cases[] = {
        {true, VC::LEVEL_DIAPER_CHANGE_SIMPLE, 0, 1, true},
        {false, VC::LEVEL_DIAPER_CHANGE_SIMPLE, 1, 1, true},
        {false, VC::LEVEL_DIAPER_AND_POWDER, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.clean ? " clean" : " dirty"));
        if (auto* old = Thrown()) old->SetName("landed");
        // All cases share one controller, so the flags are put back first. The first two cases
        // leave isHandWashed true, which would fail the third, and a leftover isThrownToBasket
        // would let its check pass without a throw.
        house->currentLevel = c.level;
        house->isDiaperCleen = c.clean;
        house->isHandWashed = false;
        house->isThrownToBasket = false;
        HoldDiaper({0, 1.4f, 0}, {1, 0.8f, 0});
        house->OnThrowObject();
        EXPECT_FALSE(house->diapperHand->activeSelf());
        EXPECT_FALSE(house->HasBabyItem);
        // The hand is emptied and the item flag cleared within the call itself, but the copy is
        // made a frame later. Code that needs the flying diaper has to wait for that frame.
        EXPECT_EQ(Thrown(), nullptr) << "the copy waits for the frame";
        Frames(1);
        GameObject* diaper = Thrown();
        ASSERT_NE(diaper, nullptr);
        EXPECT_FLOAT_EQ(diaper->GetComponent<wm::MeshRenderer>()->material()->GetFloat("_Blend"), c.diaperBlend);
        EXPECT_FLOAT_EQ(house->hands_body->GetComponent<wm::MeshRenderer>()->material()->GetFloat("_Blend"),
                        c.handsBlend);
        EXPECT_EQ(house->isHandWashed, c.handsCountAsWashed);
        EXPECT_TRUE(house->isThrownToBasket);
        EXPECT_FALSE(house->hasBabyDiaper);
        EXPECT_EQ(Step(), "step 2");
        EXPECT_FALSE(house->diapperFrefab->activeSelf()) << "the template stays hidden";
    }
}

TEST_F(Routines, TheFlyingDiaperGoesAwayTenSecondsLaterAndOneReleaseThrowsOnce) {
    HoldDiaper({0, 1.4f, 0}, {1, 0.8f, 0});
    house->OnThrowObject();
    Frames(2);
    // Holding a diaper must not be enough to throw it: with the flag set again and no new release,
    // the count below has to stay at one.
    house->hasBabyDiaper = true;  // a second diaper in hand, but no second release
    Frames(2);
    int copies = 0;
    for (auto* t : wm::World::FindObjectsOfType<wm::Transform>(false))
        if (t->gameObject()->name() == "DiapperWithRb") ++copies;
    EXPECT_EQ(copies, 1);
    // Four frames have run already, so this check falls at frame 544, about 9.1 seconds, with the
    // diaper still there. The next 70 frames lead to 614, about 10.2 seconds, just past its
    // lifetime.
    Frames(9 * 60);
    EXPECT_NE(Thrown(), nullptr);
    Frames(70);
    EXPECT_EQ(Thrown(), nullptr);
}

TEST_F(Routines, WithoutTemplateOrAimTheReleaseThrowsNothing) {
    HoldDiaper({0, 1.4f, 0}, {1, 0.8f, 0});
    // The template is taken away after the throw has started, so it is the release that has to
    // cope with the null.
    house->diapperFrefab = nullptr;
    house->OnThrowObject();
    Frames(2);
    EXPECT_EQ(Thrown(), nullptr);
    // The release gives up before it changes any state. Otherwise the house would record a diaper
    // in the bin, and an empty hand, with nothing ever thrown.
    EXPECT_FALSE(house->isThrownToBasket);
    EXPECT_TRUE(house->hasBabyDiaper) << "the diaper is still the mother's";
}

TEST(RoutinesVelocity, AZeroTimeOrAPlaceStraightAboveGivesNoSidewaysSpeed) {
    // The arguments are target, origin and flight time. A time of zero would mean dividing by
    // zero, so the result is a plain zero vector even though the target is 3, 2 and 1 metres off.
    EXPECT_EQ(ReferenceManager::CalculateVelocity({3, 2, 1}, {0, 0, 0}, 0), glm::vec3(0));
    // With no horizontal distance there is no sideways direction to normalise, and x and z must
    // come out as 0 rather than NaN. Climbing 2 m in one second takes more than 2 m/s at the
    // start, because gravity slows the rise.
    const glm::vec3 up = ReferenceManager::CalculateVelocity({0, 2, 0}, {0, 0, 0}, 1);
    EXPECT_FLOAT_EQ(up.x, 0);
    EXPECT_FLOAT_EQ(up.z, 0);
    EXPECT_GT(up.y, 2);
}

// ---- the hands' events reach their routines ---------------------------------------------------------

TEST_F(Routines, TheHandsEventsReachTheHouseRoutines) {
    // The relay is handed no pointer to the house; it has to reach the controller by itself.
    auto* relay = GameObject::Create("Hands")->AddComponent<HandAnimEvents>();
    house->toot_paste_hand_mat = Shape("PasteOnBrush", false);
    house->tooth_paste_room = Shape("PasteRoom", false);
    // Each event is paired with a visible trace in the house. The trace is checked before the call
    // too, so it is the event that must have caused it. The order matters for the poop events: the
    // counter must still be 0 after OnPoopPickedUp and reach 1 only with OnPoopPickedUpEnd.
    struct Case {
        const char* event;
        std::function<bool()> heard;
    };
    const Case cases[] = {
        {"OnThrowObject", [&] { return house->isThrowable; }},
        {"OnPoopPickedUp", [&] { return house->hasPoopInTray; }},
        {"OnPoopPickedUpEnd", [&] { return house->poopPickCounter == 1; }},
        {"OnPramPicking", [&] { return house->IsInvoking("PlayPramBabyHappyAnim"); }},
        {"OnToothPasteShowEvent", [&] { return house->toot_paste_hand_mat->activeSelf(); }},
        {"OnToothPasteCompleteEvent", [&] { return house->tooth_paste_room->activeSelf(); }},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.heard()) << c.event;
        EXPECT_TRUE(relay->CallByName(c.event)) << c.event;
        EXPECT_TRUE(c.heard()) << c.event;
    }
}

// ---- poop with the dust tray ----------------------------------------------------------------------

class PoopTray : public Routines {
protected:
    // Floor poop i and tray poop i belong together by index, and poopId selects the pair. Floor
    // poop i lies at x = i and the bin at (9, 0, 9), so the marker's position tells which one it
    // points to.
    void SetUp() override {
        Routines::SetUp();
        house->currentLevel = VC::LEVEL_WASH_BABY_AND_CLEAN_POOP;
        for (int i = 0; i < 4; ++i) {
            GameObject* floor = GameObject::Create("Poop_" + std::to_string(i));
            floor->transform()->SetPosition({static_cast<float>(i), 0, 0});
            house->babyPoops.push_back(floor);
            house->dustTrayPoops.push_back(Shape("TrayPoop", false));
        }
        house->dustbin = GameObject::Create("Bin");
        house->dustbin->transform()->SetPosition({9, 0, 9});
        house->mapObject = GameObject::Create("Marker");
    }
    // A pick comes as two events, in this order: the first moves the poop from floor to tray, the
    // second counts it.
    void Pick(int id) {
        house->poopId = id;
        house->OnPoopedPickedUp();
        house->OnPoopedPickedUpEnd();
    }
    // Emptying uses the same two events as picking; isDropingPoop alone changes their meaning. The
    // routine clears that flag again, and if it did not, the next pick would be taken for another
    // emptying.
    void Empty() {
        house->isDropingPoop = true;
        house->OnPoopedPickedUp();
        house->OnPoopedPickedUpEnd();
    }
    glm::vec3 Marker() const { return house->mapObject->transform()->position(); }
};

// Traced: after pick 2 the marker goes to poop 0, the lowest index left. After 0 and 1 only poop 3
// remains, so it moves to x = 3. The fourth pick leaves none, and both the marker and the task
// text turn to the bin.
TEST_F(PoopTray, PicksOneToThreeAskForMoreTheFourthForTheBinAndTheMarkerLeadsOn) {
    Pick(2);
    EXPECT_EQ(Step(), "step 9");
    EXPECT_EQ(Marker(), glm::vec3(0, 0, 0)) << "the first poop still on the floor, in array order";
    EXPECT_FALSE(house->babyPoops[2]->activeSelf());
    EXPECT_TRUE(house->dustTrayPoops[2]->activeSelf());
    EXPECT_TRUE(house->hasPoopInTray);
    Pick(0);
    Pick(1);
    EXPECT_EQ(Step(), "step 9");
    EXPECT_EQ(Marker(), glm::vec3(3, 0, 0));
    Pick(3);
    EXPECT_EQ(Step(), "step 10");
    EXPECT_EQ(Marker(), glm::vec3(9, 0, 9)) << "none left: the bin";
}

TEST_F(PoopTray, TwoEmptyingsOfTwoCompleteTheLevelOnTheSecond) {
    Pick(0);
    Pick(1);
    Empty();
    // The counter adds up poops, not emptyings: two from the first load, then four after the
    // second. The level ends when all four are in the bin, in however many loads that takes here.
    EXPECT_EQ(house->poopthrowCounter, 2);
    EXPECT_FALSE(house->hasPoopInTray);
    EXPECT_FALSE(house->dustTrayPoops[0]->activeSelf());
    EXPECT_FALSE(house->is_current_level_completed);
    EXPECT_FALSE(house->isDropingPoop);
    Pick(2);
    Pick(3);
    Empty();
    EXPECT_EQ(house->poopthrowCounter, 4);
    EXPECT_TRUE(house->is_current_level_completed);
}

// Ids 7 and -1 lie on either side of the valid range 0 to 3. The range check protects the arrays
// only; the end event counts a pick without regard to the id, so the counter still reaches 2.
TEST_F(PoopTray, AnIdOutsideThePoopsMovesNothingButStillFillsTheTray) {
    Pick(7);
    Pick(-1);
    for (auto& poop : house->babyPoops) EXPECT_TRUE(poop->activeSelf());
    EXPECT_EQ(house->poopPickCounter, 2);
}

// ---- the toilet -----------------------------------------------------------------------------------

TEST_F(Routines, TheToiletRefusesAMotherWhoDoesNotNeedItAndFlushesASecondAfterTheBar) {
    house->currentLevel = VC::LEVEL_MOTHER_POOP_SIMPLE;
    house->poopToilet = Shape("PoopToilet", false);
    house->poopProgress = Shape("PoopBar", false);
    house->fpsPlayer = GameObject::Create("Player");
    house->prevFpsPosition = GameObject::Create("Prev");
    house->fpsPlayer->transform()->SetPosition({2, 1.3f, 3});
    // Without wanaPoop the call returns before it changes anything: no bar, no pooping state and
    // no move of the player.
    house->StartPoopAnim();
    EXPECT_FALSE(house->isPooping);
    EXPECT_FALSE(house->poopProgress->activeSelf());
    EXPECT_EQ(house->fpsPlayer->transform()->position(), glm::vec3(2, 1.3f, 3));

    house->wanaPoop = true;
    house->StartPoopAnim();
    EXPECT_TRUE(house->isPooping);
    EXPECT_TRUE(house->poopProgress->activeSelf());
    EXPECT_TRUE(house->CFCanvas->activeSelf());
    // The player is put at a fixed place while the bar runs. That place is well away from x = 2,
    // so the later check for the old position proves a real return.
    EXPECT_NEAR(house->fpsPlayer->transform()->position().x, -9.679802f, 1e-4f);
    // The bar takes five seconds, 300 frames, with two more for the end to be handled. The flush
    // comes on a timer of its own a second later, and until then the toilet's contents stay
    // visible.
    Frames(5 * 60 + 2);
    EXPECT_TRUE(house->isPooped);
    EXPECT_EQ(Step(), "step 1");
    EXPECT_TRUE(house->poopToilet->activeSelf());
    EXPECT_FALSE(house->poopProgress->activeSelf());
    EXPECT_EQ(house->fpsPlayer->transform()->position(), glm::vec3(2, 1.3f, 3))
        << "the mother walks on from where she was";
    EXPECT_FALSE(house->isPoopFlushed);
    Frames(62);
    EXPECT_TRUE(house->isPoopFlushed);
    EXPECT_FALSE(house->poopToilet->activeSelf());
}

// ---- the pee dialog -------------------------------------------------------------------------------

TEST_F(Routines, ThePeeDialogsOkFillsTheTubAtOnce) {
    house->currentLevel = VC::LEVEL_WASH_BABY_AND_CLEAN_PEE;
    house->MsgCanvas = GameObject::Create("MsgCanvas");
    house->pee_dialog = GameObject::Create("PeeDialog");
    house->baby_pee = Shape("Pee", false);
    house->mom_enter_baby_room = GameObject::Create("Trigger");
    house->tubWater = GameObject::Create("Water");
    // The water starts at -1.74 and has to be at -1.25 right after the OK. No frame runs between
    // the two, so a gradual rise would fail here.
    house->tubWater->transform()->SetLocalPosition({0, -1.74f, 0});
    house->ShowBabyPeeDialog();
    EXPECT_TRUE(house->pee_dialog->activeSelf());
    EXPECT_TRUE(house->baby_pee->activeSelf());
    house->OnPeeDialogOK();
    EXPECT_TRUE(house->isTubFilled);
    EXPECT_FLOAT_EQ(house->tubWater->transform()->localPosition().y, -1.25f);
    EXPECT_FALSE(house->pee_dialog->activeSelf());
    EXPECT_FALSE(house->MsgCanvas->activeSelf());
    EXPECT_FALSE(house->mom_enter_baby_room->activeSelf());
    EXPECT_TRUE(house->baby_pee->activeSelf()) << "the puddle waits for the mop";
}

// ---- the cradle baby and the music ----------------------------------------------------------------

class CradleBaby : public Routines {
protected:
    // The controller has a single state and no transitions. The tests read only the boolean
    // parameters the routines set, and the names must match those in the routines letter for
    // letter, "isIdl" included.
    void SetUp() override {
        Routines::SetUp();
        house->baby = GameObject::Create("Baby");
        animator = house->baby->AddComponent<wm::Animator>();
        wm::Json params = wm::Json::array();
        for (const char* b : {"isCrying", "isHappy", "isLaughing", "isIdl", "isSitIdl", "isDrinkingMilk"})
            params.push_back({{"name", b}, {"type", "bool"}});
        animator->SetController(wm::AnimatorController::Parse(
            {{"name", "Baby"}, {"parameters", params},
             {"layers", wm::Json::parse(R"([{"name": "Base", "states": [{"name": "Idle"}]}])")}}));
        house->baby->AddComponent<Baby>()->babyAnimator = animator;
    }
    // Whether the baby is turned to the pose `euler` (degrees), however its angles read back.
    bool TurnedTo(glm::vec3 euler) const {
        // The wanted angles go through a transform as well, so both rotations are built with the
        // same axis order.
        GameObject* probe = GameObject::Create("Probe");
        probe->transform()->SetLocalEulerAngles(euler);
        const glm::quat want = probe->transform()->localRotation();
        // A quaternion and its negative are the same rotation, hence the absolute value. A dot
        // product of 0.99999 allows about half a degree, tight enough to tell the poses at -74,
        // -82 and -88.9 degrees apart.
        return std::abs(glm::dot(want, house->baby->transform()->localRotation())) > 0.99999f;
    }
    wm::Animator* animator = nullptr;
};

TEST_F(CradleBaby, PosesTurnTheBabyAndANeverHappyBabyStillTurnsBackFromHappy) {
    house->SetBabyCry();
    EXPECT_TRUE(animator->GetBool("isCrying"));
    EXPECT_TRUE(TurnedTo({-74, 90, 0}));
    // The argument decides both the flag and the pose. With false the baby stops crying and turns
    // to -82 degrees although it was not happy before; with true it turns to -88.9 and isHappy is
    // set.
    house->SetBabyHappyAnim(false);
    EXPECT_FALSE(animator->GetBool("isCrying"));
    EXPECT_FALSE(animator->GetBool("isHappy"));
    EXPECT_TRUE(TurnedTo({-82, 90, 0}));
    house->SetBabyHappyAnim(true);
    EXPECT_TRUE(animator->GetBool("isHappy"));
    EXPECT_TRUE(TurnedTo({-88.9f, 90, 0}));
}

TEST_F(CradleBaby, TheMusicLevelEndsHappyFourSecondsLaterWhicheverSongWasChosen) {
    // None of these songs is the required toy 2, and -3 is not even a valid index. The level must
    // still complete, and selectedToyId ends up as 2 each time.
    for (int song : {0, 5, -3}) {
        SCOPED_TRACE(song);
        house->is_current_level_completed = false;
        house->currentLevel = VC::LEVEL_PLAY_MUSIC_DEVICE;
        house->RequiredToyId = 2;
        house->selectedToyId = song;
        animator->SetBool("isHappy", false);
        house->SetBabyCry();
        house->PlayMusicAnim();
        EXPECT_FALSE(animator->GetBool("isCrying"));
        // The crying stops at once, but the happy ending waits. 234 frames are 3.9 seconds, still
        // short of it, and 12 more make 4.1.
        Frames(int(3.9f * 60));
        EXPECT_FALSE(house->is_current_level_completed);
        Frames(12);
        EXPECT_TRUE(house->is_current_level_completed);
        EXPECT_TRUE(animator->GetBool("isHappy"));
        EXPECT_TRUE(house->isFavSoundPlayed);
        EXPECT_EQ(house->selectedToyId, 2);
    }
}

// ---- the goodbye at the bus -----------------------------------------------------------------------

TEST_F(Routines, TheGoodbyeRetriesEverySecondWhileTheKidWalksThenCompletesFourSecondsOnAfterHi) {
    house->currentLevel = VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID;
    house->active_kid = GameObject::Create("Kid");
    auto* walker = house->active_kid->AddComponent<KidPickup>();
    walker->targets[3] = GameObject::Create("BusDoor")->transform();
    // The destination and is_kid_walking are static and outlive the controller, so a test that
    // depends on them sets them itself.
    VC::CURRENT_DESTINATION = GameObject::Create("BusStop")->transform();
    house->is_mom_reaced_the_point = true;
    ReferenceManager::is_kid_walking = true;
    house->PlayKidHi();
    house->PlayKidHi();  // a second ask keeps one retry
    EXPECT_TRUE(house->IsInvoking("PlayKidHi"));
    // Three retries fall into these 180 frames. Each one finds the kid still walking and asks
    // again a second later.
    Frames(3 * 60);
    EXPECT_TRUE(house->IsInvoking("PlayKidHi")) << "still waiting";
    EXPECT_FALSE(house->has_to_change_kid_direction);
    ReferenceManager::is_kid_walking = false;
    // One retry interval plus a frame, so the next retry is certain to run and find him standing.
    Frames(61);
    EXPECT_FALSE(house->IsInvoking("PlayKidHi"));
    EXPECT_TRUE(house->has_to_change_kid_direction) << "the kid turns to his mother";
    // Counted from the first ask, the successful retry comes at about frame 240 and completion at
    // about 480. The two checks sit at frames 469 and 489, on either side of it.
    Frames(int(3.8f * 60));
    EXPECT_FALSE(house->is_current_level_completed);
    Frames(20);
    EXPECT_TRUE(house->is_current_level_completed);
    EXPECT_TRUE(ReferenceManager::is_kid_walking) << "he walks on to the bus";
    EXPECT_EQ(VC::CURRENT_DESTINATION.get(), walker->targets[3].get()) << "from his stop to its door";
}

TEST_F(Routines, OutsideTheBusLevelAWalkingKidsHiIsDropped) {
    // Waiting for a walking kid belongs to the bus level. In the breakfast level the request is
    // dropped and no retry is left behind.
    house->currentLevel = VC::LEVEL_MAKE_BREAKFAST_FOR_KID;
    house->is_mom_reaced_the_point = true;
    ReferenceManager::is_kid_walking = true;
    house->PlayKidHi();
    EXPECT_FALSE(house->IsInvoking("PlayKidHi"));
}


TEST_F(Routines, TheKidsWalkToHisRoomEndsTheLevelOnlyWithWhatHeWasGiven) {
    struct Case {
        int level;
        bool bag, clothes;
        float after;  // seconds to completion, 0 for none
    };
    // Each level is tried with its own item and with the other one's. The school bag level needs
    // the bag and ends after 5 seconds; the level for bag and clothes goes by the clothes flag and
    // ends after 2.
    const Case cases[] = {
        {VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID, true, false, 5},
        {VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID, false, true, 0},
        {VC::LEVEL_GET_SCHOOL_BAG_AND_CLOTHES, false, true, 2},
        {VC::LEVEL_GET_SCHOOL_BAG_AND_CLOTHES, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.bag ? " bag" : "") + (c.clothes ? " clothes" : ""));
        // A timer left from the previous case could complete the level in this one, so pending
        // calls are cancelled before the flags are reset.
        house->CancelInvoke();
        house->is_current_level_completed = false;
        ReferenceManager::is_kid_walking = false;
        house->currentLevel = c.level;
        house->has_kid_bag = c.bag;
        house->has_kid_clothes = c.clothes;
        house->PlayKidWalkRoomAnim();
        EXPECT_TRUE(ReferenceManager::is_kid_walking);
        // The checks sit six frames before and six after the expected end: frames 294 and 306 for
        // 5 seconds, 114 and 126 for 2. Cases without an end are watched for 6 seconds, longer
        // than the longest wait, so a late completion would show.
        Frames(int((c.after > 0 ? c.after : 6) * 60) - 6);
        EXPECT_FALSE(house->is_current_level_completed);
        Frames(12);
        EXPECT_EQ(house->is_current_level_completed, c.after > 0);
    }
}

TEST_F(Routines, TheKidFacesHisMotherAndInTheBreakfastLevelTurnsBackForOneSecond) {
    house->active_kid = GameObject::Create("Kid");
    // A turn of 40 degrees makes the stored direction differ from the identity rotation, so the
    // comparison below proves that it was really saved.
    house->active_kid->transform()->SetLocalEulerAngles({0, 40, 0});
    house->currentLevel = VC::LEVEL_MAKE_BREAKFAST_FOR_KID;
    house->ChangeKidDirection(true);
    EXPECT_TRUE(house->has_to_change_kid_direction);
    EXPECT_EQ(house->kid_current_direction, house->active_kid->transform()->localRotation());
    house->ChangeKidDirection(false);
    EXPECT_FALSE(house->has_to_change_kid_direction);
    // Letting go does not snap the kid back. In this level a reset phase starts, and its flag
    // falls by itself after one second.
    EXPECT_TRUE(house->reset_kid_direction);
    Frames(62);
    EXPECT_FALSE(house->reset_kid_direction);
}

TEST_F(Routines, TheKidBrushesForAboutSevenSecondsUnderTheBar) {
    house->currentLevel = VC::LEVEL_KID_TOOTH_BRUSH;
    GameObject* kid = GameObject::Create("Kid");
    auto* animator = kid->AddComponent<wm::Animator>();
    animator->SetController(wm::AnimatorController::Parse(
        {{"name", "Kid"}, {"parameters", wm::Json::parse(R"([{"name": "isBrushing", "type": "bool"}])")},
         {"layers", wm::Json::parse(R"([{"name": "Base", "states": [{"name": "Idle"}]}])")}}));
    house->StartKidBrushAnim(kid);
    EXPECT_TRUE(animator->GetBool("isBrushing"));
    EXPECT_TRUE(house->CFCanvas->activeSelf());
    EXPECT_TRUE(house->IsInvoking("PlayBrushSound"));
    // At 0.15 a second the bar needs about 6.67 seconds, or 400 frames. After 384 frames it stands
    // at 0.96, and 30 more would take it to about 1.04, so it has finished.
    Frames(int(6.4f * 60));
    EXPECT_FALSE(house->is_progress_completed);
    Frames(30);
    EXPECT_TRUE(house->is_progress_completed) << "0.15 a second";
    EXPECT_FALSE(house->CFCanvas->activeSelf());
}

TEST_F(Routines, ThePramIsHeardOnlyWhileTheMotherWalksItInThePramLevel) {
    GameObject* soundsObj = GameObject::Create("Sounds");
    auto* sounds = soundsObj->AddComponent<SoundsManager>();
    sounds->gameOver = soundsObj->AddComponent<wm::AudioSource>();
    // The pram sound plays through the gameOver source. The loop setting keeps the clip from
    // running out while the cases are checked.
    sounds->gameOver->clip = std::make_shared<wm::AudioClip>("pram", 100, std::vector<float>(6000, 0.1f));
    sounds->gameOver->loop = true;
    GameObject* player = GameObject::Create("Player");
    auto* walker = player->AddComponent<FPSRigidBodyWalker>();
    house->playerRigidBodyWalker = walker;
    struct Case {
        int level;
        bool pushing;
        float speed;
        bool heard;
    };
    // The speeds 0.2 and 0.3 bracket the limit: at 0.2 the pram is silent, at 0.3 it is heard. The
    // last two cases break one condition each, pushing and the level, at full walking speed.
    const Case cases[] = {
        {VC::LEVEL_PRAM_BABY, true, 2.5f, true},   {VC::LEVEL_PRAM_BABY, true, 0.2f, false},
        {VC::LEVEL_PRAM_BABY, true, 0.3f, true},   {VC::LEVEL_PRAM_BABY, false, 2.5f, false},
        {VC::LEVEL_FIND_TOY_SIMPLE, true, 2.5f, false},
    };
    for (const auto& c : cases) {
        // The source is stopped first, or a sound from the case before would still be playing
        // where silence is expected.
        sounds->gameOver->Stop();
        house->currentLevel = c.level;
        house->is_picking_baby_pram = c.pushing;
        walker->currentSpeed = c.speed;
        // LateUpdate is called directly instead of running a frame, so no other component's update
        // can change the speed just set.
        house->LateUpdate();
        EXPECT_EQ(sounds->gameOver->isPlaying(), c.heard) << c.level << " " << c.pushing << " " << c.speed;
    }
}

// ---- homework -------------------------------------------------------------------------------------

class Homework : public Routines {
protected:
    // Each question label has its two answer buttons as children 0 and 1 and the mark as child 2.
    // The routines find them by that position, so the order in which they are parented matters.
    void SetUp() override {
        Routines::SetUp();
        house->currentLevel = VC::LEVEL_KID_HOME_WORK;
        house->MsgCanvas = GameObject::Create("MsgCanvas");
        house->not_pad_dialog = GameObject::Create("Notebook");
        house->home_work_dialog_instruction_1 = GameObject::Create("Line1");
        house->home_work_dialog_instruction_2 = GameObject::Create("Line2");
        house->home_work_dialog_instruction_2->SetActive(false);
        for (int q = 0; q < 2; ++q) {
            auto* label = GameObject::Create("Question" + std::to_string(q))->AddComponent<wm::Text>();
            for (int a = 0; a < 2; ++a) {
                GameObject* answer = GameObject::Create("Answer");
                answer->AddComponent<wm::Button>();
                answer->transform()->SetParent(label->transform());
            }
            GameObject::Create("Mark")->transform()->SetParent(label->transform());
            house->notbook_question_text.push_back(label);
        }
        // The right answer is 1 for question 0 and 0 for question 1. A button code is the question
        // digit followed by the answer digit, so "01" and "10" are right while "00" and "11" are
        // wrong.
        house->note_book_answers = {1, 0};
    }
    // A locked question has its buttons disabled and its mark hidden; the first button stands for
    // both.
    bool Locked(int q) const {
        auto* label = house->notbook_question_text[static_cast<size_t>(q)]->transform();
        return !label->GetChild(0)->gameObject()->GetComponent<wm::Button>()->interactable() &&
               !label->GetChild(2)->gameObject()->activeSelf();
    }
};

TEST_F(Homework, AWrongAnswerKeepsTheQuestionOpenAndARightOneLocksIt) {
    // A wrong answer changes only the instruction lines: the second replaces the first, and the
    // question can be tried again. The right answer below swaps them back.
    house->OnHomeworkButtonClick("00");
    EXPECT_FALSE(Locked(0));
    EXPECT_EQ(house->note_answer_counter, 0);
    EXPECT_TRUE(house->home_work_dialog_instruction_2->activeSelf());
    EXPECT_FALSE(house->home_work_dialog_instruction_1->activeSelf());
    house->OnHomeworkButtonClick("01");
    EXPECT_TRUE(Locked(0));
    EXPECT_FALSE(Locked(1));
    EXPECT_EQ(house->note_answer_counter, 1);
    EXPECT_TRUE(house->home_work_dialog_instruction_1->activeSelf());
    EXPECT_FALSE(house->home_work_dialog_instruction_2->activeSelf());
    EXPECT_FALSE(house->IsInvoking("OnHomeWorkChecked"));
}

TEST_F(Homework, TheNotebookClosesSixTenthsOfASecondAfterTheLastRightAnswer) {
    house->OnHomeworkButtonClick("01");
    house->OnHomeworkButtonClick("10");
    EXPECT_TRUE(house->MsgCanvas->activeSelf());
    // The delay of 0.6 seconds is 36 frames. The checks fall at 33 and 38, so the notebook is
    // still open at the first and closed at the second.
    Frames(33);
    EXPECT_TRUE(house->MsgCanvas->activeSelf());
    Frames(5);
    EXPECT_FALSE(house->MsgCanvas->activeSelf());
}

// A notebook marked once, or half marked, is a fresh one at the next homework level: the count
// back at zero, every question open again, and the error line gone.
TEST_F(Homework, TheSetUpOpensEveryQuestionAgain) {
    house->OnHomeworkButtonClick("01");
    // This is the wrong answer to question 1. It leaves a half-marked notebook, with question 0
    // locked, one answer counted and the error line showing, so the set-up has all three to undo.
    house->OnHomeworkButtonClick("11");
    ASSERT_TRUE(Locked(0));
    ASSERT_TRUE(house->home_work_dialog_instruction_2->activeSelf());
    house->SetupNoteBookDialog();
    EXPECT_EQ(house->note_answer_counter, 0);
    EXPECT_TRUE(house->home_work_dialog_instruction_1->activeSelf());
    EXPECT_FALSE(house->home_work_dialog_instruction_2->activeSelf());
    for (int q = 0; q < 2; ++q) {
        auto* label = house->notbook_question_text[static_cast<size_t>(q)]->transform();
        EXPECT_TRUE(label->GetChild(0)->gameObject()->GetComponent<wm::Button>()->interactable()) << q;
        EXPECT_TRUE(label->GetChild(2)->gameObject()->activeSelf()) << q;
    }
    house->OnHomeworkButtonClick("01");
    EXPECT_EQ(house->note_answer_counter, 1) << "the fresh notebook counts from zero";
}

TEST_F(Homework, CodesThatNameNoQuestionAnswerNothing) {
    // Accepted codes are exactly two digits that name an existing question. "91" has the right
    // form but there is no question 9, and "011" is refused although it begins with a right
    // answer. None of them counts as a wrong answer either, so the error line stays hidden.
    for (const char* code : {"", "1", "9", "91", "x1", "1x", "011", "-1"}) {
        house->OnHomeworkButtonClick(code);
        EXPECT_EQ(house->note_answer_counter, 0) << code;
        EXPECT_FALSE(house->home_work_dialog_instruction_2->activeSelf()) << code;
    }
}


// ---- in the house ---------------------------------------------------------------------------------

class RoutinesInTheHouse : public wm::test::HouseSceneFixture {
protected:
    void SetUp() override {
        HouseSceneFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function. Without this check
        // the code would go on and ask for the controller of a scene that failed to load.
        if (HasFatalFailure()) return;
        house = ReferenceManager::Instance();
    }
    ReferenceManager* house = nullptr;
};

TEST_F(RoutinesInTheHouse, ADiaperThrownFromBesideTheBinDropsIntoIt) {
    // These fields come from the scene here, not from the test, so a missing link is reported as a
    // failure instead of crashing in the throw.
    ASSERT_NE(house->diapperFrefab, nullptr);
    ASSERT_NE(house->handTransform, nullptr);
    ASSERT_NE(house->diapperHand, nullptr);
    GameObject* bin = Find("TrashBin");
    ASSERT_NE(bin, nullptr);
    ASSERT_GT(bin->transform()->childCount(), 0);
    wm::Transform* aim = bin->transform()->GetChild(0);  // the bin's first child is its aim point
    house->InitLevel(VC::LEVEL_DIAPER_CHANGE_SIMPLE, true);
    const glm::vec3 binAt = bin->transform()->position();
    // The mother is placed 1.2 m from the bin along z, and a frame runs before the throw starts
    // from her hand.
    house->fpsPlayer->transform()->SetPosition({binAt.x, 1.3f, binAt.z + 1.2f});
    Frames(1);
    house->hasBabyDiaper = true;
    house->StartThrowAnim(aim);
    house->OnThrowObject();
    Frames(1);
    GameObject* diaper = nullptr;
    for (auto* t : wm::World::FindObjectsOfType<wm::Transform>(false))
        if (t->gameObject()->name() == "DiapperWithRb" && t->GetComponent<wm::Rigidbody>()) diaper = t->gameObject();
    ASSERT_NE(diaper, nullptr);
    // Sixty frames are the one second the flight is calculated for. Only the horizontal distance
    // to the aim is compared, within 0.2 m.
    Frames(60);
    const glm::vec3 at = diaper->transform()->position(), target = aim->position();
    EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(target.x, target.z)), 0.2f);
    EXPECT_TRUE(house->isThrownToBasket);
}


TEST_F(RoutinesInTheHouse, TheNotebooksButtonsAnswerTheirOwnQuestions) {
    house->InitLevel(VC::LEVEL_KID_HOME_WORK, true);
    house->not_pad_dialog->SetActive(true);
    // An object shows only if its parents are active too, so the canvas above the notebook has to
    // be switched on as well.
    house->not_pad_dialog->transform()->parent()->gameObject()->SetActive(true);  // its own canvas
    // Pressing the real buttons tests the links stored in the scene, which the direct calls in the
    // other homework tests pass by.
    auto press = [](const char* name) { Find(name)->GetComponent<wm::Button>()->Press(); };
    press("HomeworkAnswer01");
    EXPECT_TRUE(house->home_work_dialog_instruction_2->activeSelf()) << "a wrong answer";
    press("HomeworkAnswer00");
    // The right answer disables the question's other button too, not just the one pressed.
    EXPECT_FALSE(Find("HomeworkAnswer01")->GetComponent<wm::Button>()->interactable());
    EXPECT_FALSE(house->IsInvoking("OnHomeWorkChecked"));
    press("HomeworkAnswer10");
    press("HomeworkAnswer11");
    // Four presses give a count of 2, one for each question, and only then is the closing of the
    // notebook scheduled.
    EXPECT_EQ(house->note_answer_counter, 2);
    EXPECT_TRUE(house->IsInvoking("OnHomeWorkChecked"));
}

}  // namespace
