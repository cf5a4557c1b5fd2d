// The kitchen chores on the house scene: the toaster, the butter and jelly spreads, the kid's
// breakfast, the oven, the mother's meal and the fires, started as their pickups start them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapters/house/MsgArray.h"
#include "chapters/house/OpenOven.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/house/ToyPickup1.h"
#include "core/Kid.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "player/HandAnimEvents.h"
#include "support/HouseSceneFixture.h"

namespace {

using VC = VariableConstants;
using wm::GameObject;
using Obj = wm::Ref<GameObject>;

// Drives the house's kitchen chores straight through the ReferenceManager singleton, without
// walking the player to a pickup, and checks the state each chore leaves behind. A test first
// calls InitLevel for its level, then starts a chore or raises a clip event, lets frames run, and
// reads flags, object visibility, colliders and texts back from the same singleton. Timed chores
// are checked on both sides of their end, so a change of speed or delay in the house code shows up
// here. KitchenFires builds on this fixture with a scene already burning, and KitchenFireOrders
// repeats one test over several extinguishing orders.
class KitchenChores : public wm::test::HouseSceneFixture {
protected:
    void SetUp() override {
        HouseSceneFixture::SetUp();
        // A fatal assertion in the base set-up only returns from that function, so without this
        // check the set-up would go on with a scene that failed to load.
        if (HasFatalFailure()) return;
        // This static outlives a single test, so it is put back to 0 before each one.
        VC::current_level_id = 0;
    }
    static ReferenceManager* house() { return ReferenceManager::Instance(); }
    // Counts 60 frames to the second and adds one, so the wait ends just past the mark:
    // Seconds(1.5f) runs 91 frames. Consecutive calls each add their extra frame, which the narrow
    // time windows below have to allow for.
    void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }
    static bool Shown(const Obj& o) { return o && o->activeSelf(); }
    static bool Usable(const Obj& o) {
        // A missing object and one without a collider both count as not usable, so a false result
        // alone does not prove that a collider was switched off.
        auto* c = o ? o->GetComponent<wm::Collider>() : nullptr;
        return c && c->enabled();
    }
    // Returns the colour by value, so a result kept in a variable is a snapshot that later fading
    // does not change. The object must exist and carry a Renderer; neither is checked here.
    static wm::Color Tint(const Obj& o) { return o->GetComponent<wm::Renderer>()->material()->color(); }
    // The step text `step` of the running level type.
    static std::string Step(int step) {
        // The level type picks the row and the step the entry in it, so the result depends on the
        // InitLevel call made last. Neither index is checked.
        return MsgArray::Instance()->taskMsgList[static_cast<size_t>(house()->currentLevel)][static_cast<size_t>(step)];
    }
    static std::string TaskText() { return house()->currentTaskMsg->text; }
    // The tests read an active CFCanvas as the controls being taken from the player, and an
    // inactive one as the controls being free.
    static bool Covered() { return house()->CFCanvas->activeSelf(); }
    // A relay on the hands, as the hands' clips raise their events.
    static HandAnimEvents* Relay() {
        // A relay already in the scene is preferred; the stand-alone object is made only when the
        // search finds none.
        if (auto* relay = wm::World::FindObjectOfType<HandAnimEvents>(true)) return relay;
        return GameObject::Create("RelayHands")->AddComponent<HandAnimEvents>();
    }
};

// ---- breakfast ------------------------------------------------------------------------------------

TEST_F(KitchenChores, TheToasterFillsUnseenWithTheControlsFreeAndHandsTheFirstToastOut) {
    house()->InitLevel(VC::LEVEL_MAKE_BREAKFAST_FOR_KID, true);
    house()->PlayToaster();
    EXPECT_FALSE(Shown(house()->ProgressPanel)) << "the bar fills without a panel";
    EXPECT_FALSE(Covered());
    Seconds(1);
    EXPECT_FALSE(house()->hasToasted);
    // After 61 frames the fill is part way. If this call did not reset it, the 91 frames that
    // follow would bring the total to 152, well past the end of a fill.
    house()->PlayToaster();  // a second start begins the fill again
    EXPECT_FLOAT_EQ(house()->progress, 0);
    Seconds(1.5f);
    EXPECT_FALSE(house()->hasToasted) << "1.5 s after the restart";
    // 19 more frames make 110 since the restart, about 1.83 s, so the fill has to end between 1.5
    // s and that point.
    Seconds(0.3f);
    EXPECT_TRUE(house()->hasToasted);
    EXPECT_FALSE(house()->isToasting_bread);
    EXPECT_TRUE(Shown(house()->toast1));
    EXPECT_TRUE(Shown(house()->toast2));
    EXPECT_TRUE(Usable(house()->toast1));
    // The second toast shows but stays locked; it is opened later, when the jelly spread ends, as
    // the jelly case of the next test checks.
    EXPECT_FALSE(Usable(house()->toast2));
    EXPECT_FALSE(Usable(house()->toaster));
}

TEST_F(KitchenChores, ASpreadFadesFromTheSpoonOntoTheToastAndOpensTheNextStep) {
    // Pointers to members let one test body run both spreads: h.*c.jar is the butter jar in the
    // first case and the jelly jar in the second.
    struct Case {
        const char* spread;
        void (ReferenceManager::*start)();
        Obj ReferenceManager::*jar, ReferenceManager::*spoon, ReferenceManager::*spoonHand,
            ReferenceManager::*sprite, ReferenceManager::*onSpoon;
        int step;
        Obj ReferenceManager::*nextUsable;
        float nextDelay;  // seconds after the spread until the next target is usable
    };
    using R = ReferenceManager;
    // Butter leads to step 2 and opens the jelly jar half a second later; jelly leads to step 3
    // and opens the second toast at once.
    const Case cases[] = {
        {"butter", &R::PlayButterApplyAnim, &R::butter_jar, &R::butter_spoon, &R::butter_spoon_hand, &R::butter_sprite,
         &R::butterOnHandSpoon, 2, &R::jelly_jar, 0.5f},
        {"jelly", &R::PlayJellyApplyAnim, &R::jelly_jar, &R::jelly_spoon, &R::jelly_spoon_hand, &R::jelly_sprite,
         &R::jellyOnHandSpoon, 3, &R::toast2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spread);
        house()->InitLevel(VC::LEVEL_MAKE_BREAKFAST_FOR_KID, true);
        ReferenceManager& h = *house();
        EXPECT_TRUE(Shown(h.*c.spoon)) << "the spoon waits by its jar";
        EXPECT_FLOAT_EQ(Tint(h.*c.sprite).a, 0);
        // Taken before the spread starts, so the red channel can be compared after the fade.
        const wm::Color spreadColor = Tint(h.*c.sprite);
        // The start is called without the steps that lead up to it, so the colliders are set by
        // hand. The jar goes on and the next target off, and a later change in either must then
        // come from the spread itself.
        VC::EnableCollider((h.*c.jar).get(), true);
        VC::EnableCollider((h.*c.nextUsable).get(), false);
        (h.*c.start)();
        EXPECT_FALSE(Usable(h.*c.jar)) << "a jar cannot start its spread twice";
        EXPECT_TRUE(Shown(h.*c.spoonHand));
        EXPECT_FALSE(Shown(h.*c.spoon));
        EXPECT_TRUE(Shown(h.*c.sprite));
        EXPECT_TRUE(Shown(h.ProgressPanel));
        EXPECT_TRUE(Covered());
        EXPECT_TRUE(h.isApplyButter_bread);

        // 61 frames at 0.5 a second give about 0.508, inside the 0.03 tolerance.
        Seconds(1);  // half way at 0.5 a second
        const float spread = Tint(h.*c.sprite).a, spoon = Tint(h.*c.onSpoon).a;
        EXPECT_NEAR(spread, 0.5f, 0.03f);
        // What leaves the spoon arrives on the toast, so the two alphas add up to 1 throughout the
        // fade.
        EXPECT_NEAR(spread + spoon, 1, 1e-4f);
        EXPECT_NEAR(h.progressbar->value(), spread, 1e-4f) << "the main bar shows the fill";
        EXPECT_EQ(h.progressText->text, ReferenceManager::PercentText(spread));

        // Brings the total to 128 frames. The fade needs 120, so it is over, but only about 0.13 s
        // have passed since, which is too short for the butter's 0.5 s delay to have run out.
        Seconds(1.1f);
        EXPECT_FALSE(h.isApplyButter_bread);
        // One-sided bounds, so a last step that carries the alpha past 1 or below 0 still passes.
        EXPECT_GE(Tint(h.*c.sprite).a, 1);
        EXPECT_LE(Tint(h.*c.onSpoon).a, 0);
        EXPECT_FLOAT_EQ(Tint(h.*c.sprite).r, spreadColor.r) << "only the alpha changes";
        EXPECT_TRUE(Shown(h.*c.spoon));
        EXPECT_FALSE(Shown(h.*c.spoonHand));
        EXPECT_FALSE(Shown(h.ProgressPanel));
        EXPECT_FALSE(Covered());
        EXPECT_EQ(TaskText(), Step(c.step));
        if (c.nextDelay > 0) {
            EXPECT_FALSE(Usable(h.*c.nextUsable)) << "not before its delay";
            Seconds(c.nextDelay);
        }
        EXPECT_TRUE(Usable(h.*c.nextUsable));
    }
}

TEST_F(KitchenChores, AClipsSpreadEventsSwapTheSpoonAndFadeTheSpreadInOverFiftyFrames) {
    // The three events in the order the test raises them: mid swaps the spoon into the hand,
    // onToast starts the fade on the toast, and applied frees the controls and opens the next
    // target.
    struct Case {
        const char* spread;
        void (ReferenceManager::*mid)();
        void (ReferenceManager::*onToast)();
        void (ReferenceManager::*applied)();
        Obj ReferenceManager::*spoon, ReferenceManager::*spoonHand, ReferenceManager::*sprite,
            ReferenceManager::*nextUsable;
    };
    using R = ReferenceManager;
    const Case cases[] = {
        {"butter", &R::OnButterApplyMidEvent, &R::OnButterApplyOnToastStart, &R::OnButterAppliedEvent,
         &R::butter_spoon, &R::butter_spoon_hand, &R::butter_sprite, &R::jelly_jar},
        {"jelly", &R::OnJellyApplyMidEvent, &R::OnJellyApplyOnToastStart, &R::OnJellyAppliedEvent, &R::jelly_spoon,
         &R::jelly_spoon_hand, &R::jelly_sprite, &R::toast2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spread);
        house()->InitLevel(VC::LEVEL_MAKE_BREAKFAST_FOR_KID, true);
        ReferenceManager& h = *house();
        // Switched off first, so finding it usable at the end is the applied event's doing.
        VC::EnableCollider((h.*c.nextUsable).get(), false);
        (h.*c.mid)();
        EXPECT_FALSE(Shown(h.*c.spoon));
        EXPECT_TRUE(Shown(h.*c.spoonHand));
        (h.*c.onToast)();
        EXPECT_TRUE(Shown(h.*c.sprite));
        // A fade of 1/50 a frame stands near 0.96 after 48 frames and is full at 50; the 3 extra
        // frames reach 51. This fade is checked by frames, while the one in the test above is
        // checked by seconds.
        Frames(48);
        EXPECT_LT(Tint(h.*c.sprite).a, 1);
        Frames(3);
        EXPECT_GE(Tint(h.*c.sprite).a, 1);
        // Nothing before this covers the controls for certain, so the canvas is raised by hand to
        // give the applied event something to take down.
        h.CFCanvas->SetActive(true);
        (h.*c.applied)();
        EXPECT_FALSE(Covered());
        EXPECT_TRUE(Usable(h.*c.nextUsable));
    }
}

TEST_F(KitchenChores, TheKidEatsForFiveSecondsWithTheControlsFreeAndTheLevelCompletes) {
    house()->InitLevel(VC::LEVEL_MAKE_BREAKFAST_FOR_KID, true);
    // Both plated toasts are shown first; otherwise finding them hidden after the start would
    // prove nothing.
    house()->toast_1_in_plate->SetActive(true);
    house()->toast_2_pn_plate->SetActive(true);
    house()->PlayKidEatAnim();
    EXPECT_TRUE(Shown(house()->toast_slice_kids_hand));
    EXPECT_FALSE(Shown(house()->toast_1_in_plate));
    EXPECT_FALSE(Shown(house()->toast_2_pn_plate));
    auto* kid = house()->active_kid->GetComponentInChildren<Kid>();
    ASSERT_NE(kid, nullptr);
    ASSERT_NE(kid->kidAnimator.get(), nullptr);
    EXPECT_TRUE(kid->kidAnimator->GetBool("is_sit_eating"));
    EXPECT_FALSE(Covered());
    // 271 frames, short of the 300 that make five seconds. The next wait brings the total to 314.
    Seconds(4.5f);
    EXPECT_FALSE(house()->has_kid_eated);
    Seconds(0.7f);
    EXPECT_TRUE(house()->has_kid_eated);
    EXPECT_FALSE(kid->kidAnimator->GetBool("is_sit_eating"));
    EXPECT_TRUE(house()->is_current_level_completed);
}

TEST_F(KitchenChores, TheResetPutsTheBreakfastPropsAway) {
    house()->InitLevel(VC::LEVEL_MAKE_BREAKFAST_FOR_KID, true);
    // Both chores are left running, so the reset has to clear objects that are in use and also
    // stop the spread's flag, not just tidy an idle kitchen.
    house()->PlayButterApplyAnim();
    house()->PlayKidEatAnim();
    house()->ResetAllObjects();
    for (const Obj* o : {&house()->butter_spoon, &house()->butter_spoon_hand, &house()->toast_slice_kids_hand,
                         &house()->chickenOven, &house()->spotLight})
        EXPECT_FALSE(Shown(*o)) << (*o)->name();
    EXPECT_FALSE(house()->isApplyButter_bread);
}

// ---- the oven -------------------------------------------------------------------------------------

TEST_F(KitchenChores, TheOvenClosesRoastsAfterItsDelayEvenWhilePausedAndOpensOnARoastedChicken) {
    house()->InitLevel(VC::LEVEL_CHICKEN_OVEN, true);
    auto* oven = house()->oven_door->GetComponent<OpenOven>();
    ASSERT_NE(oven, nullptr);
    // The door is opened first so that its closing on the start can be seen.
    oven->SetOven(true);
    house()->chickenOven->SetActive(true);
    house()->StartOvenProgress();
    EXPECT_FALSE(oven->isDoorOpen()) << "the door closes on the chicken";
    EXPECT_TRUE(Shown(house()->ProgressPanel));
    // 73 frames, about 1.22 s, end just before the 1.3 s delay; the 13 frames of the next wait
    // carry it past, to about 1.43 s.
    Seconds(1.2f);
    EXPECT_FALSE(house()->isChickenRoasting) << "the roast starts 1.3 s later";
    EXPECT_FLOAT_EQ(house()->progress, 0);
    Seconds(0.2f);
    EXPECT_TRUE(house()->isChickenRoasting);
    EXPECT_TRUE(Shown(house()->spotLight));
    EXPECT_TRUE(Covered());
    house()->isPaused = true;  // the roast goes on
    // 205 frames on top of the part already roasted. At 0.3 a second a full roast takes about 3.33
    // s, or 200 frames, so it ends within this wait only if the pause does not hold it up.
    Seconds(3.4f);
    EXPECT_TRUE(house()->isChickenRoasted);
    EXPECT_FALSE(house()->isChickenRoasting);
    EXPECT_FALSE(Shown(house()->spotLight));
    EXPECT_TRUE(oven->isDoorOpen());
    EXPECT_FALSE(Shown(house()->ProgressPanel));
    EXPECT_FLOAT_EQ(house()->chickenOven->GetComponent<wm::Renderer>()->material()->GetFloat("_Blend"), 1);
    EXPECT_EQ(TaskText(), Step(2));
}

TEST_F(KitchenChores, AnOvenStartedOutsideTheOvenLevelNeverRoasts) {
    house()->InitLevel(VC::LEVEL_FOOD_SIMPLE, true);
    house()->StartOvenProgress();
    // In the oven level the delay and the roast together take about 4.6 s, so five seconds would
    // be enough to see a roast that started by mistake.
    Seconds(5);
    EXPECT_FALSE(house()->isChickenRoasted);
}

// ---- the mother's meal ----------------------------------------------------------------------------

TEST_F(KitchenChores, EachDishOnTheTableIsOneBiteAndTheBiteThatFillsTheBarCompletesTheLevelOnce) {
    house()->InitLevel(VC::LEVEL_FOOD_SIMPLE, true);
    // A copy, so the loop below walks the same dishes whatever eating does to the house's own
    // list.
    const auto foods = house()->foods;
    ASSERT_FALSE(foods.empty());
    // The start notes which dish the hand goes for and the picking event eats it; the event itself
    // carries no dish, so the two calls belong together in this order.
    house()->StartPickUpAnim(foods[0]);
    Relay()->OnPickingUp();  // the hands' picking event
    EXPECT_FALSE(Shown(foods[0]));
    EXPECT_NEAR(house()->HungerLevel, 0.3f, 1e-5f);
    EXPECT_TRUE(Shown(house()->healthProgress));
    EXPECT_EQ(house()->healthText->text, "30%");
    house()->OnPickingUp();  // the same dish again
    EXPECT_NEAR(house()->HungerLevel, 0.3f, 1e-5f) << "a dish eaten gives no second bite";

    // Starts at 1 because the first dish is gone. With bites of 0.3 the level stands at 0.9 after
    // three dishes, and the fourth fills the bar, which then reads 100% and not 120%. The loop
    // stops at that bite.
    for (size_t i = 1; i < foods.size() && !house()->foodCompleted; ++i) {
        house()->StartPickUpAnim(foods[i]);
        house()->OnPickingUp();
    }
    EXPECT_TRUE(house()->foodCompleted) << "the table holds enough dishes to fill the bar";
    EXPECT_EQ(house()->healthText->text, "100%");
    EXPECT_TRUE(house()->is_current_level_completed);
}

TEST_F(KitchenChores, APickingEventOutsideTheMealEatsNothingAndLetsTheHeldToyFall) {
    house()->InitLevel(VC::LEVEL_FIND_TOY_SIMPLE, true);
    // Compared at the end instead of a fixed number, so the test does not depend on the hunger a
    // toy level starts with.
    const float hunger = house()->HungerLevel;
    house()->toast1->SetActive(true);
    house()->StartPickUpAnim(house()->toast1);
    GameObject* toy = GameObject::Create("HeldBall");
    toy->AddComponent<wm::Rigidbody>()->isKinematic = true;
    auto* carried = toy->AddComponent<ToyPickup1>();
    // Empties the hand in the house's books so that the toy can be taken.
    house()->HasBabyItem = false;
    carried->PickUpItem();  // into the hand, as the player takes it
    // Taking the toy hides it. Without this check, finding it active after the event would not
    // show that it was let go.
    ASSERT_FALSE(toy->activeSelf());
    Relay()->OnPickingUp();
    EXPECT_TRUE(Shown(house()->toast1));
    EXPECT_FLOAT_EQ(house()->HungerLevel, hunger);
    EXPECT_TRUE(toy->activeSelf()) << "the held toy leaves the hand";
    EXPECT_TRUE(carried->isDropingItem);
}

// ---- the fires ------------------------------------------------------------------------------------

class KitchenFires : public KitchenChores {
protected:
    void SetUp() override {
        KitchenChores::SetUp();
        house()->InitLevel(VC::LEVEL_EXTINGUISH_FIRE, true);
        // A fire's id indexes both lists, so they must be equally long. At least three are needed
        // because the tests spray ids 0 to 2.
        ASSERT_EQ(house()->fireObjects.size(), house()->fireParticles.size());
        ASSERT_GE(house()->fireObjects.size(), 3u);
        // Lights the fires by hand, object and particles alike, so a test does not depend on which
        // of them the level has already lit.
        for (size_t i = 0; i < house()->fireObjects.size(); ++i) {
            house()->fireObjects[i]->SetActive(true);
            house()->fireParticles[i]->Play();
        }
    }
    void Spray(int id) {
        // PlayFireExtinguisher takes no argument and finds its fire through this id, so the id has
        // to be set first.
        house()->current_plate_id = id;
        house()->PlayFireExtinguisher();
    }
    static glm::vec3 Marker() { return house()->mapObject->transform()->position(); }
    static glm::vec3 At(int fire) { return house()->fireObjects[static_cast<size_t>(fire)]->transform()->position(); }
};

// The order the fires are put out in, and the fire the marker stands on after each (-1: it stays).
struct FireOrder {
    // The two lists run side by side: markerAfter[n] belongs to the moment after order[n] is out.
    std::vector<int> order, markerAfter;
    // GoogleTest finds this by argument lookup and names a failing case by its order instead of by
    // raw bytes.
    friend void PrintTo(const FireOrder& o, std::ostream* os) { *os << ::testing::PrintToString(o.order); }
};

// The fixture already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring that base in a second time.
class KitchenFireOrders : public KitchenFires, public ::testing::WithParamInterface<FireOrder> {};

TEST_P(KitchenFireOrders, FiresGoOutInAnyOrderAndTheMarkerMovesToTheFirstStillBurning) {
    const FireOrder& c = GetParam();
    for (size_t n = 0; n < c.order.size(); ++n) {
        const int fire = c.order[n];
        const auto id = static_cast<size_t>(fire);
        // Read before the spray, for the cases where the marker has to stay where it is.
        const glm::vec3 before = Marker();
        Spray(fire);
        EXPECT_TRUE(Covered());
        // A fire takes 2.5 s to go out. 145 frames, about 2.42 s, end before that, and the next 13
        // bring the total to about 2.63 s.
        Seconds(2.4f);
        EXPECT_TRUE(Shown(house()->fireObjects[id])) << "fire " << fire << " early";
        Seconds(0.2f);
        EXPECT_FALSE(Shown(house()->fireObjects[id])) << "fire " << fire;
        EXPECT_FALSE(house()->fireParticles[id]->isPlaying());
        // The spray fades the start colour, so once the fire is out the alpha has to be back at 1
        // for the next time the fire is lit.
        EXPECT_FLOAT_EQ(house()->fireParticles[id]->main.startColor.a, 1);
        EXPECT_EQ(house()->fireCounter, static_cast<int>(n) + 1);
        // The last fire completes the level, so the step text is compared only while another fire
        // still burns.
        if (n + 1 < c.order.size()) {
            EXPECT_EQ(TaskText(), Step(2));
        }
        const int want = c.markerAfter[n];
        EXPECT_NEAR(glm::distance(Marker(), want >= 0 ? At(want) : before), 0, 1e-4f) << "after fire " << fire;
        EXPECT_EQ(house()->is_current_level_completed, n + 1 == c.order.size()) << "after fire " << fire;
    }
}

// In the order 2, 0, 1 the marker goes to fire 0, then to fire 1, and stays there once the last is
// out. In 1, 2, 0 it stands on fire 0 after both of the first two, as that one burns to the end.
INSTANTIATE_TEST_SUITE_P(Orders, KitchenFireOrders,
                         ::testing::Values(FireOrder{{0, 1, 2}, {1, 2, -1}}, FireOrder{{2, 0, 1}, {0, 1, -1}},
                                           FireOrder{{1, 2, 0}, {0, 0, -1}}));

TEST_F(KitchenFires, TheFlameFadesWithTheSprayAndStandsStillWhilePaused) {
    Spray(1);
    // 76 of the 150 frames a fire takes, so the alpha has dropped to about 0.49.
    Seconds(1.25f);
    const float half = house()->fireParticles[1]->main.startColor.a;
    EXPECT_NEAR(half, 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(house()->fireParticles[0]->main.startColor.a, 1) << "only the sprayed fire fades";
    house()->isPaused = true;
    // Longer than the 1.25 s the fire had left, so it would be out by now if the pause did not
    // hold the spray. The oven's roast, by contrast, runs on through a pause.
    Seconds(2);
    EXPECT_FLOAT_EQ(house()->fireParticles[1]->main.startColor.a, half);
    EXPECT_TRUE(Shown(house()->fireObjects[1]));
}

TEST_F(KitchenFires, ASprayAtAFireThatIsOutOrNotInTheListIsRefused) {
    Spray(0);
    Seconds(2.6f);
    ASSERT_EQ(house()->fireCounter, 1);
    // Fire 0 is already out; -1 and 99 lie below and beyond the list.
    for (int id : {0, -1, 99}) {
        SCOPED_TRACE(id);
        Spray(id);
        EXPECT_FALSE(house()->is_finishing_fire);
        // Longer than a whole spray, so a fire taken on by mistake would have been counted by the
        // end of it.
        Seconds(3);
        EXPECT_EQ(house()->fireCounter, 1) << "a fire counts once";
    }
    EXPECT_FALSE(house()->is_current_level_completed);
}

TEST_F(KitchenFires, TheExtinguishersClipEndGivesTheControlsBack) {
    Spray(2);
    ASSERT_TRUE(Covered());
    EXPECT_TRUE(house()->fire_extinguisher_particles->isPlaying());
    // No frame runs between the spray and this event, so it is the event that frees the controls
    // and not the fire going out.
    Relay()->OnEFFinish();
    EXPECT_FALSE(Covered());
}

}  // namespace
