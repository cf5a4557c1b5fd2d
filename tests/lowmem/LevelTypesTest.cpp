// The low-memory house's level types played through its interactables on a small staged
// house: each chain from set-up to the "Level Completed" call, the refusals that pause the
// clock, the holds that block other pickups, the drawer's 2 s lock, and a level reset mid-wash.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "lowmem/BasketDropLED.h"
#include "lowmem/ChoosniPickupLED.h"
#include "lowmem/CountDownTimerLED.h"
#include "lowmem/CribPickupLED.h"
#include "lowmem/DiaperPickupLED.h"
#include "lowmem/MsgArrayLED.h"
#include "lowmem/MusicDevicePickupLED.h"
#include "lowmem/OpenDrawerLED.h"
#include "lowmem/PoopPickupLED.h"
#include "lowmem/ReferenceManagerLED.h"
#include "lowmem/ToyPickupLED.h"
#include "lowmem/WashHandPickupLED.h"
#include "lowmem/WashPickupLED.h"
#include "support/PrefsFixture.h"

namespace {

using led::ReferenceManagerLED;
using VC = VariableConstants;
using Obj = wm::Ref<wm::GameObject>;

// Plays the level types by calling PickUpItem on interactables directly, without aiming or input.
// Play sets the type, initialises the level and starts the clock; each pickup then reads and
// changes flags on the shared ReferenceManagerLED, which decide whether the next one is accepted,
// refused with the error dialog or ignored. Interactables are created first and given a frame
// before Play. Waits are counted in frames, sixty to the second, and often stop just before and
// just after the moment a timed step should end.
template <class T>
T* Usable(const char* name) {
    wm::GameObject* o = wm::GameObject::Create(name);
    o->SetTag("Usable");
    o->AddComponent<wm::BoxCollider>();
    return o->AddComponent<T>();
}

// Looks the collider up by its base type and does not check the result, so the object must have
// one.
bool ColliderOn(const Obj& o) { return o->GetComponent<wm::Collider>()->enabled(); }

// Fills by hand the references a scene would otherwise supply to the controller, and keeps
// pointers to the components the tests use again and again.
class LevelTypes : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        // These values are static and outlive a test, so events or a position from an earlier one
        // would otherwise leak in.
        VC::current_level_id = 0;
        VC::pendingEvents.clear();
        house = wm::GameObject::Create("ReferenceManagerLED")->AddComponent<ReferenceManagerLED>();
        timer = wm::GameObject::Create("clock")->AddComponent<led::CountDownTimerLED>();
        texts = wm::GameObject::Create("Texts")->AddComponent<led::MsgArrayLED>();
        house->currentTaskMsg = wm::GameObject::Create("Instruction")->AddComponent<wm::Text>();
        house->has_to_show_tutorial = 1;
        // Going through the addresses of the fields lets one loop give each its own plain object;
        // the tests only look at whether these are active.
        for (Obj* o : {&house->ringChoosni, &house->ringTapWater, &house->choosniHands, &house->diapperHand,
                       &house->music_phone_hand, &house->poopProgress, &house->poopToilet, &house->hose1,
                       &house->errorDialog, &house->fire_extinguisher_hand})
            *o = wm::GameObject::Create("held");
        // These get a collider because the levels switch the collider on and off while the object
        // stays, as the drawer does with the clean diapers.
        for (Obj* o : {&house->diapper1, &house->diapper2, &house->diapper3, &house->faceCollider,
                       &house->diapperCollider, &house->dustbin}) {
            *o = wm::GameObject::Create("collider");
            (*o)->AddComponent<wm::BoxCollider>();
        }
        house->poopText = wm::GameObject::Create("PoopText")->AddComponent<wm::Text>();
        house->drawerAnim = wm::GameObject::Create("Drawer")->AddComponent<wm::Animator>();
        // The tests read the isOpen parameter and no pose, so one idle state without transitions
        // is enough.
        house->drawerAnim->SetController(wm::AnimatorController::Parse(wm::Json::parse(
            R"({"name": "Drawer", "parameters": [{"name": "isOpen", "type": "bool"}],
                "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})")));
        for (int i = 0; i < 4; ++i) {
            auto* toy = Usable<led::ToyPickupLED>("Toy");
            // The id is the index into all three toy lists, so toy 2 in the room, in the hand and
            // with the baby belong together.
            toy->id = i;
            house->roomToys.emplace_back(toy->gameObject());
            house->handToys.emplace_back(wm::GameObject::Create("HandToy"));
            house->babyToys.emplace_back(wm::GameObject::Create("BabyToy"));
        }
        crib = Usable<led::CribPickupLED>("Crib");
        crib->cribChoosni = wm::GameObject::Create("CribChoosni");
        Frames(1);
        // Rows are level types and columns are steps, so the line on screen tells which step the
        // level has reached. The {0} is replaced by the asked toy's name.
        texts->taskMsgList = {{"Find the pacifier", "Wash it", "Give it"},
                              {"Change", "To the bin", "Wash hands", "Open the drawer", "Put it on"},
                              {"Find the {0}", "Give it to the baby"}};
        // Keeps the three rows above and fills up to twenty, so higher types such as the fire, 17,
        // have lines too.
        texts->taskMsgList.resize(20, {"Step 0", "Step 1", "Step 2", "Step 3"});
        texts->msgList.assign(20, {"intro", "Not {0} yet"});
        texts->toyNames = {"car", "duck", "yellow ball", "train"};
    }
    // Starts a level on the house as it stands and rebuilds nothing, so a second call in one test
    // shows what the reset clears.
    void Play(int type) {
        house->currentLevel = type;
        house->InitLevel(type, true);
        timer->StartTimer(150);  // the level's clock runs, as the scene's records start it
    }
    std::string Line() const { return house->currentTaskMsg->text; }
    bool Heard(const std::string& line) const { return std::ranges::find(house->heard, line) != house->heard.end(); }

    ReferenceManagerLED* house = nullptr;
    led::CountDownTimerLED* timer = nullptr;
    led::MsgArrayLED* texts = nullptr;
    led::CribPickupLED* crib = nullptr;
};

TEST_F(LevelTypes, ThePacifierIsWashedBeforeTheBabyTakesIt) {
    auto* pacifier = Usable<led::ChoosniPickupLED>("Choosni");
    house->level_1_colliders = {wm::GameObject::Create("Soother_Point")};
    Frames(1);
    Play(VC::LEVEL_CHOOSNI_SIMPLE);
    EXPECT_TRUE(house->ringChoosni->activeSelf());
    pacifier->PickUpItem();
    EXPECT_FALSE(pacifier->gameObject()->activeSelf());
    EXPECT_TRUE(house->choosniHands->activeSelf());
    EXPECT_TRUE(house->isWashable);
    EXPECT_FALSE(house->ringChoosni->activeSelf());
    EXPECT_TRUE(house->ringTapWater->activeSelf());
    EXPECT_FALSE(house->level_1_colliders[0]->activeSelf());
    EXPECT_EQ(Line(), "Wash it");
    EXPECT_TRUE(std::ranges::find(VC::pendingEvents, "L1_PickedSoother") != VC::pendingEvents.end());

    // Unwashed: refused until OK.
    crib->PickUpItem();
    EXPECT_TRUE(house->errorDialog->activeSelf());
    // A refusal opens the dialog but does not end the level, so the same pickup can be tried
    // again.
    EXPECT_FALSE(house->isGameOvered);
    house->onErrorOk();
    EXPECT_FALSE(house->errorDialog->activeSelf());

    // Set directly, as this test is about the order of steps and not the washing itself.
    house->isWashed = true;
    crib->PickUpItem();
    EXPECT_TRUE(house->isGameOvered);
    EXPECT_TRUE(crib->cribChoosni->activeSelf());
    EXPECT_FALSE(house->HasBabyItem);
}

TEST_F(LevelTypes, TheDiaperChangeRunsItsFiveStepsInOrder) {
    auto* onBaby = Usable<led::DiaperPickupLED>("DiapperCrib");
    auto* bin = Usable<led::BasketDropLED>("Basket");
    auto* sink = Usable<led::WashHandPickupLED>("WashEmptyHand");
    auto* drawer = Usable<led::OpenDrawerLED>("Drawer");
    // The drawer and the controller share one animator: the drawer opens it, and taking the clean
    // diaper closes it again.
    drawer->animator = house->drawerAnim;
    auto* clean = Usable<led::DiaperPickupLED>("Diapper1");
    house->diapperCrib = onBaby->gameObject();
    Frames(1);
    Play(VC::LEVEL_DIAPER_CHANGE_SIMPLE);

    bin->PickUpItem();  // empty hands: nothing
    // The bin turns its collider off when it accepts a throw, so a collider still on shows that
    // nothing was thrown.
    EXPECT_TRUE(ColliderOn(bin->gameObject()));
    onBaby->PickUpItem();
    EXPECT_TRUE(house->isBabyNaked && house->hasBabyDiaper);
    EXPECT_EQ(Line(), "To the bin");

    // A clean diaper before the bin and before the wash is refused.
    clean->PickUpItem();
    EXPECT_TRUE(house->errorDialog->activeSelf());
    house->onErrorOk();

    bin->PickUpItem();
    // The collider goes off as the throw begins, while isThrownToBasket is set when the diaper
    // arrives.
    EXPECT_FALSE(ColliderOn(bin->gameObject()));
    Frames(60);  // the throw reaches the bin
    EXPECT_TRUE(house->isThrownToBasket);
    EXPECT_FALSE(house->diapperHand->activeSelf());
    EXPECT_EQ(Line(), "Wash hands");

    clean->PickUpItem();  // hands still dirty
    EXPECT_TRUE(house->errorDialog->activeSelf());
    house->onErrorOk();

    sink->PickUpItem();
    // At 0.4 per second a full wash takes 2.5 s, or 150 frames. After 100 it stands at about two
    // thirds; the 60 that follow take it past the end.
    Frames(100);  // 2.5 s at 0.4 per second
    EXPECT_FALSE(house->isHandWashed);
    Frames(60);
    EXPECT_TRUE(house->isHandWashed);
    EXPECT_EQ(Line(), "Open the drawer");

    drawer->PickUpItem();
    EXPECT_TRUE(house->drawerAnim->GetBool("isOpen"));
    EXPECT_TRUE(ColliderOn(house->diapper1));
    clean->PickUpItem();
    EXPECT_TRUE(house->isDiaperCleen);
    EXPECT_FALSE(house->drawerAnim->GetBool("isOpen"));
    EXPECT_EQ(Line(), "Put it on");
    onBaby->PickUpItem();
    EXPECT_TRUE(house->isGameOvered);

    std::vector<std::string> steps;
    for (const auto& e : VC::pendingEvents)
        if (e.starts_with("L2_")) steps.push_back(e);
    // Comparing the whole list catches a missing, repeated or misplaced step. Putting the diaper
    // on ends the level and adds no event with this prefix.
    EXPECT_EQ(steps, (std::vector<std::string>{"L2_RemovedDirtyDiaper", "L2_DiaperInDustBin", "L2_HandsWashed",
                                               "L2_DrawerOpened", "L2_PickedNewDiaper"}));
}

TEST_F(LevelTypes, OnlyTheAskedToyCountsAndItShrinksBackForTheNextLevel) {
    Play(VC::LEVEL_FIND_TOY_SIMPLE);
    // Toy 2 is the one asked for, which matches "yellow ball" at index 2 of the names.
    const Obj asked = house->roomToys[2];
    EXPECT_EQ(asked->tag(), "Usable");
    EXPECT_EQ(house->roomToys[0]->tag(), "Untagged");
    EXPECT_FALSE(ColliderOn(house->roomToys[0]));
    EXPECT_FLOAT_EQ(asked->transform()->localScale().x, 1.4f);
    EXPECT_EQ(Line(), "Find the yellow ball");

    // A wrong toy is refused with the asked toy's name; another toy swaps with it in hand.
    house->roomToys[1]->GetComponent<led::ToyPickupLED>()->PickUpItem();
    // Toy 1 is in hand here, so the crib must refuse it.
    crib->PickUpItem();
    EXPECT_TRUE(house->errorDialog->activeSelf());
    EXPECT_EQ(Line(), "Find the yellow ball");
    house->onErrorOk();
    asked->GetComponent<led::ToyPickupLED>()->PickUpItem();
    // Taking the asked toy puts the wrong one back in the room, so no toy is lost by a wrong pick.
    EXPECT_TRUE(house->roomToys[1]->activeSelf());
    EXPECT_FALSE(house->handToys[1]->activeSelf());
    EXPECT_TRUE(house->handToys[2]->activeSelf());
    crib->PickUpItem();
    EXPECT_TRUE(house->isGameOvered);
    EXPECT_TRUE(house->babyToys[2]->activeSelf());
    EXPECT_EQ(house->previousSelectedToyId, 2);

    // Another level on the same house must undo the enlargement, or the toy would stay at 1.4
    // times its size.
    Play(VC::LEVEL_CHOOSNI_SIMPLE);
    EXPECT_FLOAT_EQ(asked->transform()->localScale().x, 1);
}

TEST_F(LevelTypes, AHeldItemBlocksOtherPickups) {
    auto* pacifier = Usable<led::ChoosniPickupLED>("Choosni");
    auto* music = Usable<led::MusicDevicePickupLED>("MusicPhone");
    Frames(1);
    struct Case {
        const char* holding;
        std::function<void()> take;
    };
    const Case cases[] = {{"the pacifier", [&] { pacifier->PickUpItem(); }}, {"the music player", [&] { music->PickUpItem(); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holding);
        Play(VC::LEVEL_CHOOSNI_SIMPLE);
        // The row before may have hidden the item when it was picked up, so both are shown again.
        pacifier->gameObject()->SetActive(true);
        music->gameObject()->SetActive(true);
        c.take();
        const Obj held = house->BabyItem;
        // The held item is in the list too: picking it up a second time must change nothing
        // either. The casts reach the pickup interface from the common component type the list
        // needs.
        for (wm::MonoBehaviour* other : std::initializer_list<wm::MonoBehaviour*>{
                 pacifier, music, house->roomToys[0]->GetComponent<led::ToyPickupLED>()})
            dynamic_cast<IPickable*>(other)->PickUpItem();
        EXPECT_EQ(house->BabyItem, held);
        EXPECT_FALSE(house->isToy);
        EXPECT_TRUE(house->roomToys[0]->activeSelf());
    }
}

TEST_F(LevelTypes, TheMusicPlaysOnceAndEndsTheLevelFourSecondsLater) {
    auto* music = Usable<led::MusicDevicePickupLED>("MusicPhone");
    house->music_phone = music->gameObject();
    Frames(1);
    Play(VC::LEVEL_PLAY_MUSIC_DEVICE);
    music->PickUpItem();
    EXPECT_TRUE(house->music_phone_hand->activeSelf());
    crib->PickUpItem();
    // The sound ends about three seconds after the crib is used. At 170 frames it still plays, and
    // at 190 it is over; had the second call restarted it, it would still be playing then.
    Frames(170);
    crib->PickUpItem();  // again while it plays: nothing more
    EXPECT_FALSE(house->isFavSoundPlayed);
    Frames(20);
    EXPECT_TRUE(house->isFavSoundPlayed);
    EXPECT_FALSE(house->isGameOvered);
    // Makes 250 frames in all, a little over four seconds, so the level ends about a second after
    // the sound.
    Frames(60);
    EXPECT_TRUE(house->isGameOvered);
}

TEST_F(LevelTypes, TheToiletBarStartsAtNinetyFillsAndEmptiesInFiveSeconds) {
    auto* toilet = Usable<led::PoopPickupLED>("Toilet");
    auto* sink = Usable<led::WashHandPickupLED>("WashEmptyHand");
    Frames(1);
    Play(VC::LEVEL_MOTHER_POOP_SIMPLE);
    EXPECT_EQ(house->poopText->text, "90%");
    sink->PickUpItem();  // not yet: nothing to wash
    EXPECT_FALSE(house->isWashingHand);
    toilet->PickUpItem();
    EXPECT_EQ(house->poopText->text, "100%");
    // 290 frames are 4.8 s and the 20 that follow make 5.2 s, one check on each side of the five
    // seconds.
    Frames(290);
    EXPECT_FALSE(house->isPooped);
    Frames(20);
    EXPECT_TRUE(house->isPooped);
    EXPECT_EQ(house->poopText->text, "0%");
    EXPECT_TRUE(house->poopToilet->activeSelf());
    Frames(70);  // the flush follows a second later
    EXPECT_TRUE(house->isPoopFlushed);
    EXPECT_FALSE(house->poopToilet->activeSelf());
    sink->PickUpItem();
    // The same 2.5 s hand wash as in the diaper level, with ten frames to spare; here it ends the
    // level.
    Frames(160);
    EXPECT_TRUE(house->isGameOvered);
}

TEST_F(LevelTypes, EveryFireFadesOutBeforeTheLevelEnds) {
    house->fireObjects = {wm::GameObject::Create("Fire0"), wm::GameObject::Create("Fire1")};
    Play(VC::LEVEL_EXTINGUISH_FIRE);
    for (int id : {0, 1}) {
        // On the second pass this shows that putting out one of two fires does not end the level.
        EXPECT_FALSE(house->isGameOvered);
        house->current_plate_id = id;
        house->PlayFireExtinguisher();
        // At 2.3 s the fire is still there and at 2.7 s it is gone, so the fade ends in between.
        Frames(140);
        EXPECT_TRUE(house->fireObjects[static_cast<size_t>(id)]->activeSelf());
        Frames(20);
        EXPECT_FALSE(house->fireObjects[static_cast<size_t>(id)]->activeSelf());
    }
    EXPECT_EQ(house->fireCounter, 2);
    EXPECT_TRUE(house->isGameOvered);
}

TEST_F(LevelTypes, TheDrawerAnswersAtMostOnceEveryTwoSeconds) {
    auto* drawer = Usable<led::OpenDrawerLED>("Drawer");
    drawer->animator = house->drawerAnim;
    Frames(1);
    Play(VC::LEVEL_DIAPER_CHANGE_SIMPLE);
    drawer->PickUpItem();
    // Falls inside the lock. If it counted, the drawer would close again and the next check would
    // fail.
    drawer->PickUpItem();
    EXPECT_TRUE(house->drawerAnim->GetBool("isOpen"));
    // 125 frames are just over two seconds, so the third call is accepted and closes the drawer.
    Frames(125);
    drawer->PickUpItem();
    EXPECT_FALSE(house->drawerAnim->GetBool("isOpen"));
    EXPECT_FALSE(ColliderOn(house->diapper1));
}

// A level that ends mid-wash must not carry the wash into the next one.
TEST_F(LevelTypes, AResetMidWashDropsTheWash) {
    Play(VC::LEVEL_CHOOSNI_SIMPLE);
    bool completed = false;
    // The flag and the hose are set by hand to look like a wash under way; the call below starts
    // its progress.
    house->isWashing = true;
    house->hose1->SetActive(true);
    // The callback holds a reference to the local flag, which is valid because all the frames run
    // inside this test.
    house->ShowWasingProgress([](float) {}, [&](float) { completed = true; });
    Frames(30);
    Play(VC::LEVEL_CHOOSNI_SIMPLE);
    // Five seconds would be ample for the old wash to finish, so a callback that survived the
    // reset would have set the flag.
    Frames(300);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(house->isWashing);
    EXPECT_FALSE(house->hose1->activeSelf());
    EXPECT_FLOAT_EQ(house->progress, 0);
}

}  // namespace
