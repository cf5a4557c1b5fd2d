// The toys, the TV with its remote, the music phone and the pram on a bare house controller:
// what each use takes, swaps or refuses, and where it sends the player next.

#include <gtest/gtest.h>

#include <string>

#include "chapters/house/MsgArray.h"
#include "chapters/house/MusicDevicePickup.h"
#include "chapters/house/PramPickup.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/house/RemotePickup.h"
#include "chapters/house/TVPickup.h"
#include "chapters/house/ToyPickup.h"
#include "chapters/house/ToyPickup1.h"
#include "core/LevelManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Text.h"
#include "player/Baby.h"
#include "player/FPSPlayer.h"
#include "services/AnalyticsManager.h"
#include "support/PrefsFixture.h"

namespace {

using VC = VariableConstants;
using Obj = wm::GameObject*;

// Where the controller points the player: the glowing slot, the footstep path and the
// mini-map point (each map point k sits at x = k).
struct Guide {
    // -1 stands for none. An untouched house reads {-1, -1, -1}, as the empty pram's test expects.
    int glow, path, map;
    bool operator==(const Guide&) const = default;
};

// GoogleTest finds this through the type's namespace and prints a failed comparison with it,
// instead of the bare bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Guide& g) {
    return os << "{glow " << g.glow << ", path " << g.path << ", map " << g.map << "}";
}

// Builds a controller by hand with just the lists and references these items use, so a test can
// tell exactly what a use changed. The fixtures for the carried toy, the living room and the pram
// extend it and call its SetUp first, because they fill in fields of the house made there.
class HouseItems : public wm::test::PrefsFixture {
protected:
    // The order matters: the paths are set before the frame that loads the texts, the objects are
    // in place before that frame runs, and the texts are replaced after it, since a later load
    // would put the real ones back.
    void SetUp() override {
        PrefsFixture::SetUp();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);  // the house texts and the programme
        wm::AnalyticsLog::Reset();
        house = wm::GameObject::Create("House")->AddComponent<ReferenceManager>();
        texts = wm::GameObject::Create("Texts")->AddComponent<MsgArray>();
        wm::GameObject::Create("Analytics")->AddComponent<AnalyticsManager>();
        house->currentTaskMsg = wm::GameObject::Create("Task")->AddComponent<wm::Text>();
        // Ids 0 to 61, enough for the highest path the tests expect, 61. They start hidden, so a
        // visible path was shown by the code under test.
        for (int i = 0; i < 62; ++i) house->levelPaths.push_back(Hidden("Path_" + std::to_string(i)));
        for (int i = 0; i < 40; ++i) house->highlightedObjects.push_back(wm::GameObject::Create("Slot"));
        auto* levels = wm::GameObject::Create("Levels")->AddComponent<LevelManager>();
        // Point k lies at x = k, which lets Guidance read the chosen point back from the marker's
        // position: a marker at x = 15 was sent to point 15.
        for (int k = 0; k < 60; ++k) levels->mapPositions.push_back({"", glm::vec3(k, 0, 0)});
        house->levelManager = levels->gameObject();
        house->mapObject = Hidden("MapTarget");
        Frames(1);  // the texts load; the steps of every type read "step n" from here on
        // Numbered texts in place of the loaded ones, so a test can name the step it expects
        // whatever the wording of the level.
        texts->taskMsgList.assign(33, {});
        for (auto& row : texts->taskMsgList)
            for (int n = 0; n < 10; ++n) row.push_back("step " + std::to_string(n));
    }
    // For models that a use is meant to reveal: they begin inactive, so finding one active proves
    // the use did it.
    static Obj Hidden(const std::string& name) {
        Obj o = wm::GameObject::Create(name);
        o->SetActive(false);
        return o;
    }
    static Obj Usable(const std::string& name) {
        Obj o = wm::GameObject::Create(name);
        o->SetTag("Usable");
        o->AddComponent<wm::BoxCollider>();
        return o;
    }
    // The room toys with their hand models, ids 0 to count - 1, each a ToyPickup of its id.
    void AddToys(int count) {
        // A toy's id is also its index in roomToys and handToys, so both lists must grow together
        // and in this order.
        for (int i = 0; i < count; ++i) {
            Obj toy = Usable("Toy_" + std::to_string(i));
            toy->AddComponent<ToyPickup>()->id = i;
            house->roomToys.push_back(toy);
            house->handToys.push_back(Hidden("HandToy_" + std::to_string(i)));
        }
    }
    // Indexes without a check, so AddToys must have run with a count above the id.
    ToyPickup* Toy(int id) const { return house->roomToys[static_cast<size_t>(id)]->GetComponent<ToyPickup>(); }
    Guide Guidance() const {
        // A hidden marker gives -1. A visible one gives its local x as a whole number, which is a
        // map point only if the marker was sent to one: placed at a baby standing at (7, 0, 3) it
        // would read 7.
        const int map = house->mapObject->activeSelf() ? static_cast<int>(house->mapObject->transform()->localPosition().x) : -1;
        return {ReferenceManager::previous_glow_id, house->previousLevelPathId, map};
    }
    std::string Step() const { return house->currentTaskMsg->text; }
    static std::vector<std::string> DesignEvents() {
        // Goes through the log from its beginning, which SetUp resets, and keeps the names of the
        // design events in order. Entries without an sdk field read as "" and are passed over.
        std::vector<std::string> names;
        for (const auto& e : wm::AnalyticsLog::Since(0))
            if (e.value("sdk", "") == "design-analytics") names.push_back(e.value("name", ""));
        return names;
    }

    // Plain pointers to components of the current run. Tests that call Runtime::ResetAll call
    // SetUp again before touching them.
    ReferenceManager* house = nullptr;
    MsgArray* texts = nullptr;
};

// ---- ToyPickup ------------------------------------------------------------------------------------

TEST_F(HouseItems, TheFirstToyTakenGoesIntoTheHandAndSendsThePlayerOnByLevel) {
    struct Case {
        int level;
        Guide guide;  // map -1: the marker stands at the baby instead of a map point
        // (Jack's toy level is led on by its instruction list: the house staging tests it)
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {VC::LEVEL_FIND_TOY_SIMPLE, {2, -1, 1}, {"Chapter1:PickedYellowTruck"}},
        {VC::LEVEL_GIVE_TOYS_TO_BABY_CRAWLING, {2, 61, -1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Each row gets a new house, since the previous row leaves a toy in hand and its event in
        // the log.
        wm::Runtime::ResetAll();
        SetUp();
        AddToys(4);
        house->currentLevel = c.level;
        house->baby = wm::GameObject::Create("Baby");
        // Off the line of map points, which all have z = 0, so a marker at the baby cannot be
        // mistaken for one that was sent to a point.
        house->baby->transform()->SetPosition({7, 0, 3});

        Toy(3)->PickUpItem();  // whichever toy: the one asked for is judged when given

        EXPECT_FALSE(house->roomToys[3]->activeSelf());
        EXPECT_TRUE(house->handToys[3]->activeSelf());
        // The held item is the toy from the room, while the model that shows is the one from
        // handToys.
        EXPECT_EQ(house->BabyItem.get(), house->roomToys[3].get());
        EXPECT_TRUE(house->HasBabyItem);
        EXPECT_TRUE(house->isToy);
        EXPECT_EQ(house->selectedToyId, 3);
        EXPECT_EQ(Step(), "step 1");
        const Guide got = Guidance();
        // Compared field by field, because the second row's marker stands at the baby and needs
        // its position checked instead of a point number.
        EXPECT_EQ(got.glow, c.guide.glow);
        EXPECT_EQ(got.path, c.guide.path);
        if (c.guide.map >= 0)
            EXPECT_EQ(got.map, c.guide.map);
        else
            EXPECT_EQ(house->mapObject->transform()->position(), glm::vec3(7, 0, 3));
        EXPECT_EQ(DesignEvents(), c.events);
    }
}

// A swap changes which toy is shown in the hand and little else; the guidance and the event belong
// to the first pick.
TEST_F(HouseItems, TakingAnotherToyPutsTheHeldOneBackWithoutSoundGuidanceOrEvent) {
    AddToys(4);
    house->currentLevel = VC::LEVEL_FIND_TOY_SIMPLE;
    Toy(1)->PickUpItem();
    const Guide before = Guidance();
    // Emptied so that the "step 1" found below must have been written by the second pick.
    house->currentTaskMsg->text = "";

    Toy(2)->PickUpItem();

    EXPECT_TRUE(house->roomToys[1]->activeSelf()) << "the first toy is back in its place";
    EXPECT_FALSE(house->handToys[1]->activeSelf());
    EXPECT_FALSE(house->roomToys[2]->activeSelf());
    EXPECT_TRUE(house->handToys[2]->activeSelf());
    // After a swap this id tells which toy is in the hand, as BabyItem still refers to toy 1.
    EXPECT_EQ(house->selectedToyId, 2);
    EXPECT_EQ(house->BabyItem.get(), house->roomToys[1].get()) << "the held reference is left as it was";
    EXPECT_EQ(Step(), "step 1");
    EXPECT_EQ(Guidance(), before);
    EXPECT_EQ(DesignEvents().size(), 1u) << "only the first pick reports";
}

TEST_F(HouseItems, AToyIsRefusedBesideAnotherItemOrWithoutAHandModel) {
    AddToys(2);
    Obj feeder = wm::GameObject::Create("Feeder");
    // The reference and the flag are set together, the state a real pickup leaves; toy 0 must then
    // stay in the room.
    house->BabyItem = feeder;
    house->HasBabyItem = true;
    Toy(0)->PickUpItem();
    EXPECT_TRUE(house->roomToys[0]->activeSelf()) << "a toy never joins a held feeder";
    EXPECT_FALSE(house->handToys[0]->activeSelf());
    EXPECT_EQ(house->BabyItem.get(), feeder);

    // Empties the hands again, so the next refusal comes from the missing hand model and not from
    // the feeder. With two toys added, the hand models have ids 0 and 1, and 9 lies outside.
    house->HasBabyItem = false;
    house->BabyItem = nullptr;
    Obj stray = Usable("Toy_9");
    stray->AddComponent<ToyPickup>()->id = 9;  // beyond the hand models of the scene
    stray->GetComponent<ToyPickup>()->PickUpItem();
    EXPECT_TRUE(stray->activeSelf());
    EXPECT_FALSE(house->HasBabyItem);
    // Stops the test on an empty log, since back() on an empty container is undefined.
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("toy 9 has no hand model"), std::string::npos);
}

// ---- ToyPickup1 -----------------------------------------------------------------------------------

class CarriedToy : public HouseItems {
protected:
    // Adds one toy with a body, a shelf it belongs to and a holder in the hand. The holder is at
    // height 3 and the toy at 0.5, so a drop that starts from the hand can be told from one that
    // starts at the shelf.
    void SetUp() override {
        HouseItems::SetUp();
        shelf = wm::GameObject::Create("Shelf");
        house->HandDropableObjectParent = wm::GameObject::Create("HandHolder")->transform();
        house->HandDropableObjectParent->SetPosition({0, 3, 0});
        toyObj = Usable("Ball");
        toyObj->transform()->SetParent(shelf->transform());
        toyObj->transform()->SetPosition({0, 0.5f, 0});
        body = toyObj->AddComponent<wm::Rigidbody>();
        // At rest the toy is not moved by physics; dropping it is what turns this off.
        body->isKinematic = true;
        toy = toyObj->AddComponent<ToyPickup1>();
        toy->dropPosition = {0.1f, 0, 0.2f};
        // The drop pose turns about y and the pose in the house about z, so reading one angle is
        // enough to tell which of the two was applied.
        toy->dropRotation = {0, 45, 0};
        toy->houseRotation = {0, 0, 90};
        toy->dropScale = glm::vec3(0.2f);
        house->handToys = {Hidden("HandBall")};
        house->roomToys = {toyObj};
    }
    Obj shelf = nullptr;
    Obj toyObj = nullptr;
    wm::Rigidbody* body = nullptr;
    ToyPickup1* toy = nullptr;
};

// Two things happen at once: the toy itself is hidden and moved under the holder, ready to be
// dropped, and the hand model is shown in its place.
TEST_F(CarriedToy, TakenItMovesIntoTheHandHolderAtItsDropPoseBehindItsHandModel) {
    toy->PickUpItem();
    EXPECT_FALSE(toyObj->activeSelf());
    EXPECT_EQ(toyObj->transform()->parent(), house->HandDropableObjectParent.get());
    EXPECT_EQ(toyObj->transform()->localPosition(), toy->dropPosition);
    EXPECT_EQ(toyObj->transform()->localScale(), glm::vec3(0.2f));
    EXPECT_NEAR(toyObj->transform()->localEulerAngles().y, 45, 1e-3);
    EXPECT_TRUE(body->isKinematic);
    // The old parent is remembered, as the drop puts the toy back under it.
    EXPECT_EQ(house->itempreParent.get(), shelf->transform());
    EXPECT_TRUE(house->handToys[0]->activeSelf());
    EXPECT_EQ(house->currentHandItem.get(), house->handToys[0].get());
    EXPECT_EQ(house->BabyItem.get(), toyObj);
    EXPECT_EQ(Step(), "step 1");
}

// With isDropable false the use takes a shorter way: the toy is hidden and held, but it keeps its
// parent, isToy stays false and no step text is written.
TEST_F(CarriedToy, AToyThatCannotBeDroppedIsOnlyHiddenWhenTaken) {
    toy->isDropable = false;
    house->handToys.clear();  // it needs no hand model either
    toy->PickUpItem();
    EXPECT_FALSE(toyObj->activeSelf());
    EXPECT_TRUE(house->HasBabyItem);
    EXPECT_EQ(house->BabyItem.get(), toyObj);
    EXPECT_EQ(toyObj->transform()->parent(), shelf->transform());
    EXPECT_FALSE(house->isToy);
    EXPECT_EQ(Step(), "");
}

// Follows one drop from the hand to the floor through isDropingItem, which is true from the
// release to the first contact and decides whether a contact may set the pose.
TEST_F(CarriedToy, ADroppedToyFallsInItsDropPoseAndSettlesUprightOnItsFirstHitOnly) {
    Obj floor = wm::GameObject::Create("Floor");
    floor->AddComponent<wm::BoxCollider>();
    floor->transform()->SetLocalScale({10, 0.2f, 10});
    toy->DropItem();  // a pick-up event before the toy is carried
    EXPECT_TRUE(body->isKinematic);
    EXPECT_EQ(toyObj->transform()->parent(), shelf->transform());
    toy->PickUpItem();

    toy->DropItem();
    EXPECT_TRUE(toyObj->activeSelf());
    EXPECT_FALSE(house->handToys[0]->activeSelf());
    EXPECT_EQ(toyObj->transform()->parent(), shelf->transform());
    // The holder is at height 3 and dropPosition adds 0 to it, so the toy hangs at 3; moving it
    // back under the shelf must keep that place in the world.
    EXPECT_NEAR(toyObj->transform()->position().y, 3, 1e-3) << "it falls from the hand";
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(toy->isDropingItem);
    // Less than a tenth of a second at 60 frames a second, too short to get from height 3 to the
    // floor, so the toy still has the 45 degrees of its drop pose.
    Frames(5);
    EXPECT_TRUE(toy->isDropingItem) << "still falling";
    EXPECT_NEAR(toyObj->transform()->localEulerAngles().y, 45, 1e-2);

    // Two more seconds are ample for the fall. The first contact ends the drop and applies
    // houseRotation, hence the 90 degrees about z.
    Frames(120);
    EXPECT_FALSE(toy->isDropingItem);
    EXPECT_LT(toyObj->transform()->position().y, 1);
    EXPECT_NEAR(toyObj->transform()->localEulerAngles().z, 90, 1e-2) << "upright as it lies in the house";
    // Later contacts leave its pose to physics.
    toyObj->transform()->SetLocalEulerAngles({0, 30, 0});
    // Called directly as a second hit. isDropingItem is false by now, so the 30 degrees set above
    // must stay.
    toy->OnCollisionEnter(wm::Collision{});
    EXPECT_NEAR(toyObj->transform()->localEulerAngles().y, 30, 1e-2);
}

// ---- the remote, the TV and the music phone -------------------------------------------------------

class LivingRoom : public HouseItems {
protected:
    // Sets up remote, phone and TV together, because they share the has_remote flag and the hands,
    // and the tests are largely about keeping them apart.
    void SetUp() override {
        HouseItems::SetUp();
        house->currentLevel = VC::LEVEL_Watch_TV;
        house->fpsPlayer = wm::GameObject::Create("FPS Player");
        player = house->fpsPlayer->AddComponent<FPSPlayer>();
        house->remote_tv_hand = Hidden("RemoteHand");
        house->music_phone_hand = Hidden("MusicPhoneHand");
        remote = Usable("TVRemote")->AddComponent<RemotePickup>();
        phone = Usable("MusicPhone")->AddComponent<MusicDevicePickup>();
        Obj screen = Usable("TV");
        screen->AddComponent<wm::MeshRenderer>()->SetSharedMaterial(std::make_shared<wm::Material>());
        tv = screen->AddComponent<TVPickup>();
        house->tv_bedroom = screen;
        // Set before the frame below, so the component has its clip by the time it first runs.
        tv->videoClip = "Videos/tv_programme";
        Frames(1);
    }
    // Reads the renderer and not the video player: the picture counts as on when the screen is
    // drawn, which the tests check separately from isPlaying.
    bool ScreenOn() const { return tv->gameObject()->GetComponent<wm::MeshRenderer>()->enabled(); }

    FPSPlayer* player = nullptr;
    RemotePickup* remote = nullptr;
    MusicDevicePickup* phone = nullptr;
    TVPickup* tv = nullptr;
};

TEST_F(LivingRoom, TheRemoteLengthensTheReachAndSendsThePlayerToTheTv) {
    remote->PickUpItem();
    EXPECT_FALSE(remote->gameObject()->activeSelf());
    EXPECT_TRUE(house->remote_tv_hand->activeSelf());
    EXPECT_FLOAT_EQ(player->reachDistance, RemotePickup::kTvReach);
    EXPECT_TRUE(house->has_remote);
    EXPECT_EQ(house->BabyItem.get(), remote->gameObject());
    EXPECT_EQ(Step(), "step 3");
    // Slot 11 glows, path 46 is shown and the marker is at x = 15, which is map point 15.
    EXPECT_EQ(Guidance(), (Guide{11, 46, 15}));
}

TEST_F(LivingRoom, TheMusicPhoneGoesToTheBabyAndMarksItselfInHand) {
    house->currentLevel = VC::LEVEL_PLAY_MUSIC_DEVICE;
    phone->PickUpItem();
    EXPECT_FALSE(phone->gameObject()->activeSelf());
    EXPECT_TRUE(house->music_phone_hand->activeSelf());
    // The phone raises the same flag as the remote, so has_remote by itself does not tell which of
    // the two is held.
    EXPECT_TRUE(house->has_remote);
    EXPECT_EQ(Step(), "step 1");
    EXPECT_EQ(Guidance(), (Guide{2, 5, 1}));
    EXPECT_EQ(DesignEvents(), std::vector<std::string>{"Chapter1:MusicDevicePicked"});
}

TEST_F(LivingRoom, TheRemoteAndThePhoneAreTakenOnlyWithEmptyHands) {
    Obj held = wm::GameObject::Create("Diapper");
    house->BabyItem = held;
    house->HasBabyItem = true;
    remote->PickUpItem();
    phone->PickUpItem();
    EXPECT_TRUE(remote->gameObject()->activeSelf());
    EXPECT_TRUE(phone->gameObject()->activeSelf());
    EXPECT_FALSE(house->has_remote);
    // The reach the player starts with; a refused remote must not have lengthened it.
    EXPECT_FLOAT_EQ(player->reachDistance, 2.1f);
    EXPECT_EQ(house->BabyItem.get(), held);
}

TEST_F(LivingRoom, TheRemotePressPlaysTheProgrammeASecondLaterAndTheLevelEndsFourSecondsAfter) {
    EXPECT_FALSE(ScreenOn()) << "the screen stays dark until the programme plays";
    remote->PickUpItem();
    tv->PickUpItem();
    EXPECT_EQ(ReferenceManager::previous_glow_id, 11);
    // The two waits bracket the one second delay at 60 frames a second: after 55 frames, about
    // 0.92 s, the screen is still dark, and after 65, about 1.08 s, it is lit.
    Frames(55);
    EXPECT_FALSE(ScreenOn());
    Frames(10);
    EXPECT_TRUE(ScreenOn());
    Frames(2);
    EXPECT_TRUE(tv->videoPlayer->isPlaying());
    // Looks at the pending call and does not wait for it to fire, so the test ends before the
    // completion dialog is due.
    EXPECT_TRUE(house->IsInvoking("ShowCompleteDialog"));

    tv->StopVideo();  // as the object reset does
    EXPECT_FALSE(ScreenOn());
    EXPECT_FALSE(tv->videoPlayer->isPlaying());
}

TEST_F(LivingRoom, TheProgrammeStartsOnceUntilStopped) {
    tv->PlayVideo();
    // Removes the call the first start scheduled. If the second start did anything, it would
    // schedule a new one and the check below would see it.
    house->CancelInvoke("ShowCompleteDialog");
    tv->PlayVideo();
    EXPECT_FALSE(house->IsInvoking("ShowCompleteDialog")) << "a second start while it plays does nothing";
    tv->StopVideo();
    tv->StopVideo();  // stopping a dark screen is harmless
    // StopVideo clears the playing state, so this start counts as a first one again and schedules
    // the completion anew.
    tv->PlayVideo();
    EXPECT_TRUE(ScreenOn());
    EXPECT_TRUE(house->IsInvoking("ShowCompleteDialog"));
}

TEST_F(LivingRoom, TheObjectResetStopsTheProgrammeAndEmptiesTheHands) {
    // Made visible, unlike the other hand models, so that the reset has something to hide.
    house->pram_hand = wm::GameObject::Create("PramHand");
    remote->PickUpItem();
    phone->PickUpItem();
    // Shown by hand, because the phone was refused on the line above: the remote is already held.
    house->music_phone_hand->SetActive(true);
    tv->PlayVideo();
    house->ResetAllObjects();
    EXPECT_FALSE(ScreenOn());
    EXPECT_FALSE(tv->videoPlayer->isPlaying());
    for (Obj model : {house->remote_tv_hand.get(), house->music_phone_hand.get(), house->pram_hand.get()})
        EXPECT_FALSE(model->activeSelf()) << model->name();
    // The reset sets its own value, slightly above the 2.1 the player starts with, and so ends the
    // remote's long reach.
    EXPECT_FLOAT_EQ(player->reachDistance, 2.2f);
    tv->PlayVideo();
    EXPECT_TRUE(ScreenOn()) << "the next TV level plays it again";
}

// The TV must ask for the remote itself. The first two rows have has_remote set without the remote
// in hand, so a check of the flag alone would start the programme.
TEST_F(LivingRoom, TheTvIgnoresEveryUseButTheRemoteInHand) {
    struct Case {
        const char* holding;
        std::function<void()> set;
    };
    // The functions capture this and not the pointers, so after the SetUp in the loop they act on
    // the new house and the new phone.
    const Case cases[] = {
        {"nothing, with the flag left set", [this] { house->has_remote = true; }},
        {"the music phone, which sets the same flag", [this] { phone->PickUpItem(); }},
        {"another item", [this] {
             house->BabyItem = wm::GameObject::Create("Feeder");
             house->HasBabyItem = true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holding);
        wm::Runtime::ResetAll();
        SetUp();
        c.set();
        tv->PickUpItem();
        // More than the one second after which an accepted use lights the screen, so a delayed
        // start would show.
        Frames(70);
        EXPECT_FALSE(ScreenOn());
        EXPECT_FALSE(house->IsInvoking("ShowCompleteDialog"));
    }
}

// ---- the pram -------------------------------------------------------------------------------------

class PramLevel : public HouseItems {
protected:
    // The pram starts empty: the baby is its child but hidden. The model for the hands has a
    // collider of its own, so that a test can see it being switched off.
    void SetUp() override {
        HouseItems::SetUp();
        house->currentLevel = VC::LEVEL_PRAM_BABY;
        pramObj = Usable("Pram");
        pram = pramObj->AddComponent<PramPickup>();
        house->pram = pramObj;
        house->pram_hand = Hidden("PramHand");
        house->pram_hand->AddComponent<wm::BoxCollider>();
        house->hands = wm::GameObject::Create("Hands");
        house->baby = Hidden("Baby");
        house->baby->transform()->SetParent(pramObj->transform());
        baby = house->baby->AddComponent<Baby>();
        // The pose for lying in the pram, as position, angles and scale. Its odd values let the
        // test see that the baby was placed by it.
        baby->transform4 = {{0, 0.4f, 0.1f}, {-90, 0, 0}, {0.8f, 0.8f, 0.8f}};
    }
    // The mother walks up with the baby in her arms.
    void CarryBaby() {
        // Flags and arms model make up the carried state. babyHand is created here and visible, so
        // the test can see it hidden when the baby is put down.
        house->hasBabyInHands = true;
        house->HasBabyItem = true;
        house->babyHand = wm::GameObject::Create("BabyHand");
    }
    Obj pramObj = nullptr;
    PramPickup* pram = nullptr;
    Baby* baby = nullptr;
};

TEST_F(PramLevel, AnEmptyPramIgnoresEmptyHands) {
    pram->PickUpItem();
    EXPECT_TRUE(pramObj->activeSelf());
    EXPECT_FALSE(house->HasBabyItem);
    EXPECT_FALSE(house->is_picking_baby_pram);
    // Nothing glows, no path shows and the marker is hidden: an ignored use gives no guidance
    // either.
    EXPECT_EQ(Guidance(), (Guide{-1, -1, -1}));
}

TEST_F(PramLevel, TheBabyFromTheArmsLiesInThePramAtItsPramPose) {
    CarryBaby();
    pram->PickUpItem();
    EXPECT_FALSE(house->hasBabyInHands);
    EXPECT_FALSE(house->HasBabyItem);
    EXPECT_TRUE(house->has_baby_in_pram);
    EXPECT_TRUE(house->baby->activeSelf());
    EXPECT_FALSE(house->babyHand->activeSelf());
    const wm::Transform* t = house->baby->transform();
    EXPECT_EQ(t->parent(), pramObj->transform());
    // Local values, relative to the pram that the line above confirms as parent.
    EXPECT_EQ(t->localPosition(), baby->transform4.localPosition);
    EXPECT_EQ(t->localScale(), baby->transform4.localScale);
    EXPECT_EQ(Step(), "step 2");
    EXPECT_TRUE(pramObj->activeSelf()) << "the pram waits for the push";
}

TEST_F(PramLevel, PushingTheLoadedPramSwapsItIntoTheHandsAndShowsTheWayOut) {
    CarryBaby();
    // The same call does two things depending on the state. The first lays the baby down, which
    // clears the hands and sets has_baby_in_pram; the second then finds empty hands and a loaded
    // pram and takes hold of it.
    pram->PickUpItem();
    pram->PickUpItem();
    EXPECT_TRUE(house->is_picking_baby_pram);
    EXPECT_TRUE(house->HasBabyItem);
    EXPECT_EQ(house->BabyItem.get(), pramObj);
    EXPECT_FALSE(pramObj->activeSelf());
    EXPECT_TRUE(house->pram_hand->activeSelf());
    EXPECT_FALSE(house->pram_hand->GetComponent<wm::BoxCollider>()->enabled()) << "the pushed pram is not a target";
    EXPECT_FALSE(house->hands->activeSelf());
    EXPECT_FALSE(house->baby->activeSelf());
    // Two paths are shown together, while previousLevelPathId has room for one id, so the objects
    // are checked directly instead of through Guidance.
    EXPECT_TRUE(house->levelPaths[50]->activeSelf());
    EXPECT_TRUE(house->levelPaths[51]->activeSelf());
    EXPECT_EQ(static_cast<int>(house->mapObject->transform()->localPosition().x), 54) << "the marker leads to the street";

    // The pram is now the held item, so a third use must neither put it back nor hide the model in
    // the hands.
    pram->PickUpItem();  // pushing it again changes nothing
    EXPECT_TRUE(house->pram_hand->activeSelf());
    EXPECT_FALSE(pramObj->activeSelf());
}

}  // namespace
