// The bathroom's, the cradle's and the washing machine's pickups on the real house: what each
// accepts, by level and by what is in hand, and what it starts.

#include <functional>
#include <string>

#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "support/HouseSceneFixture.h"

namespace {

using VC = VariableConstants;
using House = ReferenceManager;

// A test starts a level on the loaded house, puts objects and flags into the wanted state and then
// uses an object by name, so the pickup's own checks decide what happens.
class BathPickups : public wm::test::HouseSceneFixture {
protected:
    // The level's message is answered with the positive button and two frames pass, so later
    // changes to flags are made on a level that has already started.
    void Play(int type) {
        house()->InitLevel(type, true);
        house()->OnMsgPositiveBtnClick();
        Frames(2);
    }
    static void Hold(const char* name) { house()->HoldItem(Named(name)); }
    // An object may be hidden or have its collider off at this point of the level. Making it
    // reachable first means that a refusal comes from the pickup's rules and not from a use that
    // never got through.
    static void Usable(const char* name) {
        SetShown(Named(name), true);
        VC::EnableCollider(Named(name), true);
    }
};

// Several rows come in pairs that differ in one thing. With only the soap done, the shower refuses
// in the tube bath and is taken in the poop level, and the tub refuses the baby once he is bathed
// but takes him before.
TEST_F(BathPickups, EachUseByLevelAndHand) {
    struct Case {
        const char* what;
        int level;
        std::function<void(House&)> before;
        const char* object;
        std::function<bool(House&)> after;
    };
    const auto none = [](House&) {};
    const Case cases[] = {
        {"the powder waits for the old diaper in the bin and washed hands", VC::LEVEL_DIAPER_AND_POWDER, none,
         "Powder", [](House& h) { return !h.HasBabyItem && Shown("Powder"); }},
        {"then it is taken and its bar starts", VC::LEVEL_DIAPER_AND_POWDER,
         [](House& h) { h.isThrownToBasket = h.isHandWashed = true; }, "Powder",
         [](House& h) {
             return h.HoldsNamed("Powder") && Shown("PowderHand") && !Shown("Powder") && Shown("ProgressPanel") &&
                    Instruction() == Step(4);
         }},
        {"the toilet before she has been", VC::LEVEL_MOTHER_POOP_SIMPLE, [](House& h) { h.wanaPoop = true; },
         "Toilet", [](House&) { return Shown("PoopProgress"); }},
        {"the lid flushes once she has been", VC::LEVEL_MOTHER_POOP_SIMPLE,
         [](House& h) {
             h.isPooped = true;
             // The poop is shown first, so that its being hidden afterwards is the flush's doing.
             SetShown(h.poopToilet, true);
         },
         "toilet2", [](House& h) { return h.isPoopFlushed && !Shown("Poop_Toilet"); }},
        {"the floor is cleaned on every use, with empty hands too", VC::LEVEL_CHOOSNI_SIMPLE, none, "BabyPee",
         [](House& h) { return h.is_cleaning_pee && h.GetBabyItem() == Named("BabyPee"); }},
        {"the shower refuses before the shampoo in the tube bath", VC::LEVEL_DIAPER_AND_WASH_BABY,
         [](House& h) { h.hasSoaped = true; }, "Shower", [](House& h) { return !h.HasBabyItem; }},
        {"the soap suffices in the poop level", VC::LEVEL_WASH_BABY_AND_CLEAN_POOP,
         [](House& h) { h.hasSoaped = true; }, "Shower",
         [](House& h) { return h.HoldsNamed("Shower") && Shown("ShowerHand"); }},
        {"the cradle takes the baby back in the cerelac level", VC::LEVEL_FEED_CERILAC,
         [](House& h) {
             // Carrying the baby is kept in two places, the flag and the held item, so a row sets
             // both. The cradle must empty the hand as well as mark the baby as back.
             h.hasBabyInHands = h.hasBabyBathed = true;
             h.HoldItem(h.babyHand);
         },
         "CradleMattress",
         [](House& h) { return h.isBabyBacktoCradle && !h.HasBabyItem && Instruction() == Step(0); }},
        {"the tub with the bathed baby in hand does nothing", VC::LEVEL_DIAPER_AND_WASH_BABY,
         [](House& h) {
             h.hasBabyInHands = h.hasBabyBathed = true;
             h.HoldItem(h.babyHand);
         },
         "TubInside", [](House& h) { return !h.isBabyInTub && h.HasBabyItem; }},
        {"the tub takes the baby for his bath", VC::LEVEL_DIAPER_AND_WASH_BABY,
         [](House& h) {
             h.hasBabyInHands = true;
             h.HoldItem(h.babyHand);
         },
         "TubInside", [](House& h) { return h.isBabyInTub && Shown("BabyWashroom") && Instruction() == Step(7); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The level is started before the row's own flags are set. The other way round, the start
        // could overwrite them.
        Play(c.level);
        Usable(c.object);
        c.before(*house());
        Use(c.object);
        Frames(2);
        EXPECT_TRUE(c.after(*house()));
    }
}

TEST_F(BathPickups, TheMachineOpensForTheBasketThenTakesTheClothesAndWashes) {
    Play(VC::LEVEL_CHOOSNI_SIMPLE);
    house()->washingmachine->SetActive(true);  // the laundry levels' machine, as they stand it there
    Hold("Basket");
    Use("WMDoor");
    EXPECT_TRUE(house()->WMDoorAnim->GetBool("isOpen")) << "the first use only opens the door";
    EXPECT_FALSE(house()->hasclothesinWM);
    // The same basket is still in hand, but the door is now open, so this use takes the clothes
    // and shuts the door.
    Use("machineOld");
    EXPECT_TRUE(house()->hasclothesinWM);
    EXPECT_TRUE(Shown("WMClothes"));
    EXPECT_FALSE(house()->WMDoorAnim->GetBool("isOpen"));
    // The door has only just been told to shut. The wash must wait for its delay, which the 60
    // frames below outlast.
    EXPECT_FALSE(house()->isPlayingWM);
    Frames(60);
    EXPECT_TRUE(house()->isPlayingWM) << "the wash starts 0.6 s after the door shuts";
}

TEST_F(BathPickups, TheBabyLevelsMachineStopsOpensAndGivesTheBaby) {
    Play(VC::LEVEL_CHOOSNI_SIMPLE);
    // Only the level number is changed, after another level has been started, so the baby and the
    // turning drum have to be set up by hand below.
    house()->currentLevel = VC::LEVEL_BRING_OUT_BABY_FROM_WM_SIMPLE;
    house()->isBabyInTheWM = true;
    house()->VMRotatorAnim->SetBool("isOpen", true);
    Use("SwitchWM");
    EXPECT_FALSE(house()->VMRotatorAnim->GetBool("isOpen")) << "the start button stops the drum";
    Use("WMDoor");
    EXPECT_TRUE(house()->WMDoorAnim->GetBool("isOpen"));
    EXPECT_FALSE(house()->hasBabyInHands);
    // The same object is used twice and the door's state decides: shut, it opens; open, it gives
    // the baby.
    Use("WMDoor");
    EXPECT_TRUE(house()->hasBabyInHands) << "with the door open the baby comes out";
    EXPECT_FALSE(house()->isBabyInTheWM);
}

}  // namespace
