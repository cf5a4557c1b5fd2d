// The house's doors and containers: one use per 2 s, what is inside shows at once on
// opening and goes 1 s after closing, the shared wardrobe guard, the walk-through door,
// the oven as a scene singleton, the use-button blocker and timed self-removal; in the house,
// each door's swing or slide, what it lets the use-ray reach, its sounds and what it asks of
// the house controller by level type.

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>

#include "chapters/house/DestroyObject.h"
#include "chapters/house/EnvironmentManager.h"
#include "chapters/house/MsgArray.h"
#include "chapters/house/OpenCrib.h"
#include "chapters/house/OpenDoor.h"
#include "chapters/house/OpenDoorFridge.h"
#include "chapters/house/OpenDrawer.h"
#include "chapters/house/OpenOven.h"
#include "chapters/house/OpenPose.h"
#include "chapters/house/OpenWardrobe.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/house/UsableBtnBlocker.h"
#include "core/LevelManager.h"
#include "core/SoundsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "support/GameProcess.h"
#include "support/HouseSceneFixture.h"
#include "support/PrefsFixture.h"

namespace {

using wm::GameObject;

// A fridge with two doors, a drawer, the oven and two wardrobes, each with its inside.
constexpr const char* kRoom = R"([
  {"name": "Upper", "components": [{"type": "Animator", "fields": {"controller": "house_door"}},
    {"type": "OpenDoorFridge", "fields": {"animator": "Upper", "objectToOnOff": ["Jam", "Bowl"]}}]},
  {"name": "Lower", "components": [{"type": "Animator", "fields": {"controller": "house_door"}},
    {"type": "OpenDoorFridge", "fields": {"animator": "Lower", "objectToOnOff": ["Chicken"]}}]},
  {"name": "Jam", "active": false}, {"name": "Bowl", "active": false}, {"name": "Chicken", "active": false},
  {"name": "Drawer", "components": [{"type": "Animator", "fields": {"controller": "house_door"}},
    {"type": "OpenDrawer", "fields": {"animator": "Drawer"}}]},
  {"name": "Oven", "components": [{"type": "Animator", "fields": {"controller": "house_door"}},
    {"type": "OpenOven", "fields": {"animator": "Oven"}}]},
  {"name": "WardrobeA", "children": [
    {"name": "L", "components": [{"type": "Animator", "fields": {"controller": "house_door"}}]},
    {"name": "R", "components": [{"type": "Animator", "fields": {"controller": "house_door"}}]}],
   "components": [{"type": "OpenWardrobe",
     "fields": {"_animator1": "WardrobeA/L", "_animator2": "WardrobeA/R", "objectToOnOff": ["Clothes"]}}]},
  {"name": "WardrobeB", "children": [
    {"name": "L", "components": [{"type": "Animator", "fields": {"controller": "house_door"}}]},
    {"name": "R", "components": [{"type": "Animator", "fields": {"controller": "house_door"}}]}],
   "components": [{"type": "OpenWardrobe", "fields": {"_animator1": "WardrobeB/L", "_animator2": "WardrobeB/R"}}]},
  {"name": "Clothes", "active": false}
])";

// Works on the small room of kRoom alone, with no house controller in the scene unless a test
// creates one. Doors are addressed by object path, and their state is read back from the animator
// flag they set.
class Doors : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        wm::ObjectSerializer::Load(wm::ObjectSerializer::Parse(kRoom, "doors"), nullptr, wm::World::activeScene(),
                                   "doors");
        Frames(1);
    }
    static GameObject* O(std::string_view path) { return wm::World::FindByPath(path); }
    // The object is used without a null check, and FindByPath gives null for an unknown path, so
    // `path` must name an object that exists at that moment and carries a T.
    template <class T>
    static T* Door(std::string_view path) {
        return O(path)->GetComponent<T>();
    }
    // Reads the flag the door sets, not how far the leaf has moved, so it is right in the same
    // frame as the use. The path is that of the object holding the Animator: for a wardrobe its
    // child L or R, not the wardrobe itself.
    static bool IsOpen(std::string_view path) { return Door<wm::Animator>(path)->GetBool("isOpen"); }
    // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame instead
    // of cutting off: 1.9 s gives 114 frames even if the float product falls just below 114.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};

// The object used and the object whose flag is read are kept apart because they differ for the
// wardrobe: the use lands on WardrobeA while the flag is in its child WardrobeA/L.
struct DoorCase {
    const char* name;
    const char* animatorPath;  // where its open state is kept
    std::function<void()> use;
};

std::vector<DoorCase> DoorCases() {
    // Builds a use that looks the object up when it is called, not when the table is made, and
    // calls PickUpItem on each component that is an IPickable. The lambda keeps only the pointer,
    // which stays valid because the paths passed in are string literals.
    auto use = [](const char* path) {
        return [path] {
            for (const auto& c : wm::World::FindByPath(path)->components())
                if (auto* p = dynamic_cast<IPickable*>(c.get())) p->PickUpItem();
        };
    };
    return {{"fridge door", "Upper", use("Upper")},
            {"drawer", "Drawer", use("Drawer")},
            {"oven", "Oven", use("Oven")},
            {"wardrobe", "WardrobeA/L", use("WardrobeA")}};
}

// Per door the uses fall at 0 s (opens), 1.9 s (refused), 2.1 s (closes) and 4.2 s (opens). The
// refused use at 1.9 s must not start the guard afresh, or the one at 2.1 s would be refused as
// well.
TEST_F(Doors, EachDoorTakesOneUsePerTwoSeconds) {
    for (const DoorCase& door : DoorCases()) {
        door.use();
        EXPECT_TRUE(IsOpen(door.animatorPath)) << door.name;
        Seconds(1.9f);
        door.use();
        EXPECT_TRUE(IsOpen(door.animatorPath)) << door.name << ": a close within 2 s is ignored";
        Seconds(0.2f);
        door.use();
        EXPECT_FALSE(IsOpen(door.animatorPath)) << door.name << ": closes once the guard is over";
        Seconds(2.1f);
        door.use();
        EXPECT_TRUE(IsOpen(door.animatorPath)) << door.name << ": the ignored use was not queued";
        Seconds(2.1f);
    }
}

// WardrobeB is used 0.5 s after WardrobeA, well inside the 2 s guard, and stays shut although it
// was never used itself. The two fridge doors are used in the same frame and both open, so neither
// holds back the other.
TEST_F(Doors, WardrobesShareOneGuardAndFridgeDoorsEachHaveTheirOwn) {
    Door<OpenWardrobe>("WardrobeA")->PickUpItem();
    Seconds(0.5f);
    Door<OpenWardrobe>("WardrobeB")->PickUpItem();
    EXPECT_TRUE(IsOpen("WardrobeA/L"));
    EXPECT_FALSE(IsOpen("WardrobeB/L")) << "the other wardrobe's use holds the shared guard";
    Door<OpenDoorFridge>("Upper")->PickUpItem();
    Door<OpenDoorFridge>("Lower")->PickUpItem();
    EXPECT_TRUE(IsOpen("Upper"));
    EXPECT_TRUE(IsOpen("Lower"));
}

TEST_F(Doors, InnerObjectsShowAtOnceOnOpeningAndGoOneSecondAfterClosing) {
    struct Case {
        const char* name;
        const char* inside;
        std::function<void()> use;
    };
    // One object stands for each inside: Jam is in the upper door's objectToOnOff list and Clothes
    // in WardrobeA's. WardrobeB has no such list, so it cannot serve here.
    const Case cases[] = {{"fridge door", "Jam", [] { Door<OpenDoorFridge>("Upper")->PickUpItem(); }},
                          {"wardrobe", "Clothes", [] { Door<OpenWardrobe>("WardrobeA")->PickUpItem(); }}};
    for (const Case& c : cases) {
        c.use();
        EXPECT_TRUE(O(c.inside)->activeSelf()) << c.name << ": shown in the frame of the use";
        // Waits out the 2 s guard, so that the next use closes the door instead of being refused.
        // The hiding is then bracketed between 0.9 s and 1.1 s after that close.
        Seconds(2.1f);
        c.use();
        Seconds(0.9f);
        EXPECT_TRUE(O(c.inside)->activeSelf()) << c.name << ": still there while the door swings shut";
        Seconds(0.2f);
        EXPECT_FALSE(O(c.inside)->activeSelf()) << c.name;
        Seconds(2);
    }
    // Chicken is listed by the Lower door, which this test never uses. It would show here if
    // opening one fridge door switched on the other's list.
    EXPECT_FALSE(O("Chicken")->activeSelf()) << "the other fridge door's inside stays shut away";
}

// Closing the fridge from a pickup bypasses the guard; opening right after keeps the inside.
TEST_F(Doors, OpeningRightAfterACloseFromAPickupKeepsTheInsideShown) {
    // The door opens at 0 s, CloseFridge shuts it at 2.1 s and its hiding falls due at 3.1 s. The
    // use at 2.6 s opens it again, and the checks come at 3.6 s, after the due time, so a hiding
    // left pending from the close would have taken Jam and Bowl away.
    auto* upper = Door<OpenDoorFridge>("Upper");
    upper->PickUpItem();
    Seconds(2.1f);
    // CloseFridge must not start the guard either: the use only 0.5 s later has to be accepted for
    // the door to stand open at the end.
    upper->CloseFridge();
    Seconds(0.5f);
    upper->PickUpItem();
    Seconds(1);
    EXPECT_TRUE(IsOpen("Upper"));
    EXPECT_TRUE(O("Jam")->activeSelf());
    EXPECT_TRUE(O("Bowl")->activeSelf());
}

// In the house the drawer's own volume takes the uses while it is shut; elsewhere the drawer
// leaves it alone.
TEST_F(Doors, TheDrawerSwapsItsVolumeForItsInsideOnlyInTheHouse) {
    // The drawer finds its volume through EnvironmentManager's drawer_collider, so that object is
    // made first. The four uses alternate: open and close without a house controller, then open
    // and close with one.
    GameObject* volume = GameObject::Create("DrawerVolume");
    auto* collider = volume->AddComponent<wm::BoxCollider>();
    GameObject::Create("Env")->AddComponent<EnvironmentManager>()->drawer_collider = volume;
    Door<OpenDrawer>("Drawer")->PickUpItem();
    EXPECT_TRUE(collider->enabled()) << "no house controller";
    Seconds(2.1f);
    // Shuts the drawer again while there is still no ReferenceManager, so that the first use after
    // the controller exists is an opening one.
    Door<OpenDrawer>("Drawer")->PickUpItem();
    GameObject::Create("House")->AddComponent<ReferenceManager>();
    Seconds(2.1f);
    Door<OpenDrawer>("Drawer")->PickUpItem();
    EXPECT_FALSE(collider->enabled()) << "open: the diapers take the uses";
    Seconds(2.1f);
    Door<OpenDrawer>("Drawer")->PickUpItem();
    EXPECT_TRUE(collider->enabled()) << "shut: the drawer takes them";
}

// No frame runs between switching the object off and on and reading the flags, so the closing has
// to happen within SetActive(true), not in a later update. SetupDoors(true) is used to open both
// leaves, and the first check makes sure that they were open before.
TEST_F(Doors, WardrobeDoorsCloseEachTimeItIsEnabled) {
    Door<OpenWardrobe>("WardrobeA")->SetupDoors(true);
    ASSERT_TRUE(IsOpen("WardrobeA/R"));
    O("WardrobeA")->SetActive(false);
    O("WardrobeA")->SetActive(true);
    EXPECT_FALSE(IsOpen("WardrobeA/L"));
    EXPECT_FALSE(IsOpen("WardrobeA/R"));
}

// A pose reads its flag by its place in the controller: a new controller, with the flag
// elsewhere, or a new flag name, is looked up again.
TEST_F(Doors, APoseFollowsItsFlagThroughANewControllerOrFlagName) {
    // `parameters` is pasted into the JSON as it stands, so it must be a complete array. The order
    // of its entries sets each flag's place, which is what this test varies. The single state has
    // no transitions.
    const auto controller = [](const char* parameters) {
        return wm::AnimatorController::Parse(wm::Json::parse(std::string(R"({"name": "Lid", "parameters": )") +
                                                             parameters + R"(, "layers": [{"name": "Base", "states": [{"name": "Shut"}]}]})"));
    };
    GameObject* lid = GameObject::Create("Lid");
    auto* animator = lid->AddComponent<wm::Animator>();
    animator->SetController(controller(R"([{"name": "isOpen", "type": "bool"}])"));
    auto* pose = GameObject::Create("LidPart")->AddComponent<OpenPose>();
    pose->animator = animator;
    pose->openOffset = {1, 0, 0};
    pose->seconds = 0;  // at once
    Frames(1);
    animator->SetBool("isOpen", true);
    Frames(1);
    EXPECT_EQ(pose->openness(), 1);
    // Moves isOpen from place 0 to place 1 and puts knock at place 0. A pose still reading place 0
    // would see knock, which is unset, and would stay shut after isOpen is set below.
    animator->SetController(controller(R"([{"name": "knock", "type": "trigger"}, {"name": "isOpen", "type": "bool"}])"));
    Frames(1);
    EXPECT_EQ(pose->openness(), 0) << "the new controller starts shut";
    animator->SetBool("isOpen", true);
    Frames(1);
    EXPECT_EQ(pose->openness(), 1) << "the flag in its new place";
    // isOpen is still true here, so the drop to 0 shows that the pose now reads knock and no
    // longer the flag it followed before.
    pose->parameter = "knock";
    Frames(1);
    EXPECT_EQ(pose->openness(), 0);
    // The controller has no transition that could use the trigger up, so it is still set when the
    // pose reads it in the next frame.
    animator->SetTrigger("knock");
    Frames(1);
    EXPECT_EQ(pose->openness(), 1) << "a trigger reads as a flag";
}

TEST_F(Doors, TheOvenIsOneSceneSingletonAndItsSettersDriveItsFlags) {
    auto* oven = Door<OpenOven>("Oven");
    EXPECT_EQ(OpenOven::Instance(), oven);
    GameObject* second = GameObject::Create("Oven2");
    second->AddComponent<OpenOven>();
    // The second oven is gone after this frame, so `second` must not be used any more; the check
    // looks for the object by its path instead.
    Frames(1);
    EXPECT_EQ(wm::World::FindByPath("Oven2"), nullptr) << "a second oven removes its own object";
    oven->SetOven(true);
    EXPECT_TRUE(oven->isDoorOpen());
    oven->SetOven(false);
    EXPECT_FALSE(oven->isDoorOpen());
    // The door was just shut, so isDoorOpen() is false already; what this step adds is that the
    // call can be made with no animator set and still answers.
    oven->animator = nullptr;
    EXPECT_FALSE(oven->isDoorOpen()) << "no animator: shut";
}

// Any collider walking in opens the door; it shuts once the last one inside has walked out
// or been switched off, not while another still stands in it.
TEST_F(Doors, AWalkThroughDoorStandsOpenWhileSomethingIsInItsTrigger) {
    // The trigger is 2 wide around x = 0 and so reaches from -1 to 1. Box and Kid wait at x = 5
    // and x = -5, outside it. They are kinematic and without gravity, so they move only when the
    // test calls MovePosition. This door's flag is `open`, not the `isOpen` of the containers.
    wm::ObjectSerializer::Load(wm::ObjectSerializer::Parse(R"([
      {"name": "Front", "position": [0, 1, 0], "components": [
        {"type": "Animator", "fields": {"controller": "house_door"}},
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}}, {"type": "OpenDoor"}]},
      {"name": "Box", "position": [5, 1, 0], "components": [
        {"type": "BoxCollider"}, {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}}]},
      {"name": "Kid", "position": [-5, 1, 0], "components": [
        {"type": "BoxCollider"}, {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}}]}
    ])",
                                                           "door"),
                               nullptr, wm::World::activeScene(), "door");
    Frames(2);
    auto* body = O("Box")->GetComponent<wm::Rigidbody>();
    auto* door = Door<wm::Animator>("Front");
    EXPECT_FALSE(door->GetBool("open"));
    body->MovePosition({0, 1, 0});
    Frames(3);
    EXPECT_TRUE(door->GetBool("open"));
    body->MovePosition({5, 1, 0});
    Frames(3);
    EXPECT_FALSE(door->GetBool("open"));

    auto* kid = O("Kid")->GetComponent<wm::Rigidbody>();
    // Centres at x = 0.5 and x = -0.5 are both within the trigger. When Box leaves, a door that
    // shut on any exit would close here, while one that keeps track of who is inside stays open
    // for Kid.
    body->MovePosition({0.5f, 1, 0});
    kid->MovePosition({-0.5f, 1, 0});
    Frames(3);
    body->MovePosition({5, 1, 0});
    Frames(3);
    EXPECT_TRUE(door->GetBool("open")) << "the other one is still in the doorway";
    // Kid's body stays where it is, so nothing walks out of the trigger. The door has to notice
    // that the collider it was holding open for is no longer enabled.
    O("Kid")->GetComponent<wm::BoxCollider>()->SetEnabled(false);
    Frames(2);
    EXPECT_FALSE(door->GetBool("open")) << "switched off, it no longer holds the door";
}

// The image is still on after 0.5 s and off after 0.7 s, so the blocker's time ends between the
// two. It switches off only the image, which the test then switches on again by hand for the
// second round.
TEST_F(Doors, TheUseButtonBlockerLetsGoOfItsImageAfterItsTimeEachTimeItShows) {
    GameObject* blocker = GameObject::Create("Blocker");
    auto* image = blocker->AddComponent<wm::Image>();
    auto* component = blocker->AddComponent<UsableBtnBlocker>();
    Frames(1);
    Seconds(0.5f);
    EXPECT_TRUE(image->enabled());
    Seconds(0.2f);
    EXPECT_FALSE(image->enabled());
    image->SetEnabled(true);
    // Only the component is switched off and on; the object stays active throughout. Being enabled
    // is therefore enough to start the time again.
    component->SetEnabled(false);
    component->SetEnabled(true);
    Seconds(0.7f);
    EXPECT_FALSE(image->enabled()) << "scheduled again when enabled again";
}

// The two looks at 9.9 s and 10.1 s bracket the removal. The object is found by path each time,
// because a kept pointer would not be valid after it goes.
TEST_F(Doors, ASelfRemovingObjectGoesTenSecondsAfterItStarts) {
    GameObject::Create("Smoke")->AddComponent<DestroyObject>();
    Seconds(9.9f);
    EXPECT_NE(O("Smoke"), nullptr);
    Seconds(0.2f);
    EXPECT_EQ(O("Smoke"), nullptr);
}

}  // namespace

namespace wm::test {
namespace {

// The turn of a dumped object about its vertical axis, in degrees from -180 to 180.
float Yaw(const Json& dump) {
    for (const Json& c : dump["components"])
        if (c["type"] == "Transform") {
            // The y angle may come as any equivalent turn: remainder brings 260 to -100 and 360 to
            // 0, so one expected value fits however the angle is written.
            const float y = c["fields"]["localRotation"][1].get<float>();
            return std::remainder(y, 360.0f);
        }
    // The failure has to be recorded here, because the 0 returned afterwards is also the angle of
    // a shut door and would pass the last check of the test.
    ADD_FAILURE() << "no transform in " << dump.dump();
    return 0;
}

// In the game itself: a person walks into the kitchen, taps the fridge door, sees it swing
// open on its hinge and the jam inside; turned to the open door, a second tap 2 s later swings
// it shut, and the jam is put away a second after that.
TEST(DoorsInTheGame, AFridgeDoorSwingsOpenOnAUseAndShowsWhatIsInside) {
    // Each command gives one answer, so an index into `answers` is the command's place in this
    // script, counted from 0: `player` is 4, the three `find` are 7, 15 and 17, the two `dump` are
    // 9 and 18. A command added or removed shifts those after it. The second `aim` is needed
    // because the door has swung away from where the first use met it.
    const ScriptRun run = RunGame(
        "frames 5\n"
        "goto \"Environment/Kitchen/Furniture/DiningTable\"\n"
        "goto \"Environment/Kitchen/Fridge/FridgeDoorUpperHinge/FridgeDoorUpper\"\n"
        "frames 2\nplayer\nuse\nframes 5\n"
        "find \"Environment/Kitchen/Fridge/Jam\"\n"
        "wait 2.1\n"
        "dump \"Environment/Kitchen/Fridge/FridgeDoorUpperHinge\"\n"
        "aim \"Environment/Kitchen/Fridge/FridgeDoorUpperHinge/FridgeDoorUpper\"\n"
        "frames 2\nuse\nframes 5\nwait 0.8\n"
        "find \"Environment/Kitchen/Fridge/Jam\"\n"
        "wait 0.4\n"
        "find \"Environment/Kitchen/Fridge/Jam\"\n"
        "dump \"Environment/Kitchen/Fridge/FridgeDoorUpperHinge\"\n"
        "quit\n",
        "--scene 1");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // The checks below index as far as 18, so a script that stopped early must end the test here.
    ASSERT_EQ(run.answers.size(), 20u);
    EXPECT_EQ(run.answers[4]["hit"]["path"], "Environment/Kitchen/Fridge/FridgeDoorUpperHinge/FridgeDoorUpper");
    EXPECT_EQ(run.answers[7]["active"], true) << "shown as the door opens";
    EXPECT_NEAR(Yaw(run.answers[9]), -100, 0.5f) << "swung open";
    // Five frames and 0.8 s after the closing use, a little under the second after which the jam
    // goes; the next look comes 0.4 s later, beyond it.
    EXPECT_EQ(run.answers[15]["active"], true) << "still there while it swings shut";
    EXPECT_EQ(run.answers[17]["active"], false);
    EXPECT_NEAR(Yaw(run.answers[18]), 0, 0.5f) << "swung shut";
}

}  // namespace
}  // namespace wm::test

// ---- the doors of the real house ---------------------------------------------------------------


namespace {

using VC = VariableConstants;

// Runs on the real house scene, where objects are found by name. Tests that do not call Start
// themselves run in the level that SetUp leaves.
class HouseDoors : public wm::test::HouseSceneFixture {
protected:
    void SetUp() override {
        HouseSceneFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the lines below would go on with a house that did not load.
        if (HasFatalFailure()) return;
        // The house's sound player with the source it plays at the player and the pickup clip.
        sounds = SoundsManager::Instance();
        // Each of these three steps fills in only what is missing, so a sound player that the
        // scene already has keeps its own source and clip. The clip must be known before the tests
        // run, since pickup sounds are recognised by comparing with it.
        if (!sounds) sounds = GameObject::Create("Sounds")->AddComponent<SoundsManager>();
        if (!sounds->gameOver) sounds->gameOver = sounds->gameObject()->AddComponent<wm::AudioSource>();
        if (!sounds->pickup_clip) sounds->pickup_clip = wm::AudioClip::Find("pickup");
        Start(VC::LEVEL_FIND_TOY_SIMPLE);
    }
    static ReferenceManager* house() { return ReferenceManager::Instance(); }
    static void Start(int type) {
        house()->InitLevel(type, true);
        Seconds(0.1f);
    }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // Takes the use straight to the object's IPickable, without aiming, so it also works on what
    // the use-ray would not reach. The assertion ends only this helper; the calling test goes on
    // after a failure.
    static void Use(std::string_view name) {
        GameObject* o = Named(name);
        auto* pickable = o ? o->GetComponent<IPickable>() : nullptr;
        ASSERT_NE(pickable, nullptr) << name << " takes no use";
        pickable->PickUpItem();
    }
    // Asks whether the use-ray could meet the object at all: its collider must be enabled and the
    // object active in the scene. A name that is not found, or has no collider, counts as not
    // usable.
    static bool Usable(std::string_view name) {
        auto* c = Named(name) ? Named(name)->GetComponent<wm::Collider>() : nullptr;
        return c && c->isActiveAndEnabled();
    }
    // A door opened, and its guard let go.
    static void OpenNow(std::string_view door) {
        // The wait is longer than the 2 s guard, so the next use of this door is taken as its
        // closing.
        Use(door);
        Seconds(2.1f);
    }
    static OpenCrib* Rail() { return Named("CribDoor")->GetComponent<OpenCrib>(); }
    // Opens the rail without a use. The crib's own state and the controller's isCradleDoorOpened
    // are set together, as some cases below check that closing resets both.
    static void RailOpen() {
        Rail()->SetCribDoor(true);
        house()->isCradleDoorOpened = true;
    }
    static bool RailShut() { return !Rail()->isDoorOpen(); }
    static void BabyBack() { house()->isBabyBacktoCradle = true; }
    static void Bathed() { house()->hasBabyBathed = true; }
    static bool Completed() { return house()->is_current_level_completed; }
    static bool Shown(std::string_view name) { return Named(name) && Named(name)->activeInHierarchy(); }
    static OpenPose* Pose(std::string_view pivot) { return Named(pivot)->GetComponent<OpenPose>(); }
    // The angle in degrees between the part's rotation now and `euler` from where it stands shut.
    static float Off(std::string_view pivot, const glm::quat& shut, const glm::vec3& euler) {
        // The turn is applied on top of the shut rotation, in the part's own axes. For unit
        // quaternions the dot is the cosine of half the angle between them: a leaf still shut,
        // measured against 100 degrees open, gives cos 50 = 0.643 and so 100. The absolute value
        // is needed because q and -q are the same turn, and the cap at 1 keeps rounding from
        // making acos return NaN.
        const glm::quat want = shut * wm::EulerToQuat(euler);
        const glm::quat now = Named(pivot)->transform()->localRotation();
        return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(want, now)))));
    }
    // What the use-ray meets going from `from` towards `to`.
    static std::string Ray(glm::vec3 from, glm::vec3 to) {
        // Gives the name of the first collider met, or an empty string when there is none. The ray
        // goes 0.5 past `to`, so a collider whose surface lies a little behind that point is still
        // met. The two points must differ, since their difference is normalized.
        wm::RaycastHit hit;
        if (!wm::Physics::Raycast(from, glm::normalize(to - from), hit, glm::distance(from, to) + 0.5f)) return "";
        return hit.collider->gameObject()->name();
    }
    // The sounds a use just started: the clip at the player, pickup clips at the objects.
    int AtPlayer() const { return sounds->gameOver->oneShotCount(); }
    // The pickup sound plays on sources at the objects, so the whole scene is searched. Clips left
    // from an earlier use would be counted too, which is why QuietSounds comes before a use whose
    // sound is checked.
    int PickupsPlaying() const {
        int n = 0;
        for (auto* s : wm::World::FindObjectsOfType<wm::AudioSource>())
            if (s->clip == sounds->pickup_clip && s->isPlaying()) ++n;
        return n;
    }
    // Stops only the sources that the two counts look at; other sounds of the scene play on.
    void QuietSounds() const {
        sounds->gameOver->Stop();
        for (auto* s : wm::World::FindObjectsOfType<wm::AudioSource>())
            if (s->clip == sounds->pickup_clip) s->Stop();
    }
    static std::string StepText(int type, int step) { return MsgArray::Instance()->taskMsgList[type][step]; }
    static std::string Instruction() { return house()->currentTaskMsg ? house()->currentTaskMsg->text : ""; }

    SoundsManager* sounds = nullptr;
};

enum class Sound { AtPlayer, Pickup };

// One row is one moving part, not one door, so a wardrobe with two leaves can take two rows.
// Either `rotation` or `slide` is left at zero, and both are checked on each row: a hinged part
// must not shift and a sliding one must not turn.
struct Swing {
    const char* door;        // the object the use lands on
    const char* pivot;       // its moving part
    glm::vec3 rotation;      // Euler degrees it turns open
    glm::vec3 slide;         // or how far it slides, in its parent's space
    const char* inside;      // shown while open, hidden a second after closing (or null)
    const char* reached;     // the use-ray meets it only while the door is open
    glm::vec3 front;         // the way out of the door, in the world
    Sound opening, closing;
};

// Each door: a use swings it open over a second, a second use within 2 s is refused, the use
// after that swings it shut; the use-ray reaches what is inside only while it is open.
TEST_F(HouseDoors, EachDoorSwingsOpenOnAUseAndShutOnTheNextAfterTwoSeconds) {
    // The two leaves of wardrobe_dr turn by 100 and -100 degrees, away from each other. The drawer
    // is the only row that slides and the only one whose opening and closing sound differently. A
    // null `inside` or `reached` leaves out the checks that need it.
    const Swing swings[] = {
        {"FridgeDoorUpper", "FridgeDoorUpperHinge", {0, -100, 0}, {}, "Jam", "Jam", {1, 0, 0}, Sound::AtPlayer,
         Sound::AtPlayer},
        {"FridgeDoorLower", "FridgeDoorLowerHinge", {0, -100, 0}, {}, "FridgeMilk", "FridgeMilk", {1, 0, 0},
         Sound::AtPlayer, Sound::AtPlayer},
        {"OvenDoor", "OvenDoorHinge", {0, 100, 0}, {}, nullptr, "OvenInside", {1, 0, 0}, Sound::Pickup,
         Sound::Pickup},
        {"Drawer", "DrawerSlide", {}, {0.4f, 0, 0}, nullptr, nullptr, {1, 0, 0}, Sound::AtPlayer, Sound::Pickup},
        {"wardrobe_dr", "BabyWardrobeHingeL", {0, 100, 0}, {}, "Clothes1", "Blanket", {0, 0, -1}, Sound::AtPlayer,
         Sound::AtPlayer},
        {"wardrobe_dr", "BabyWardrobeHingeR", {0, -100, 0}, {}, nullptr, nullptr, {0, 0, -1}, Sound::AtPlayer,
         Sound::AtPlayer},
        {"wardrobe_kr", "KidsWardrobeHingeL", {0, 100, 0}, {}, "KidClothes", "KidClothes", {-1, 0, 0},
         Sound::AtPlayer, Sound::AtPlayer},
    };
    for (const Swing& s : swings) {
        SCOPED_TRACE(std::string(s.door) + " / " + s.pivot);
        wm::Transform* part = Named(s.pivot)->transform();
        // The shut pose is taken before the first use of the row, as everything later is measured
        // from it. It relies on the part standing shut at this point, which is why each row ends
        // with its door closed.
        const glm::quat shutTurn = part->localRotation();
        const glm::vec3 shutAt = part->localPosition();
        const glm::vec3 target = s.reached ? Named(s.reached)->transform()->position() : glm::vec3(0);
        // The eye stands 1.2 in front of the target on the door's open side, so the shut leaf lies
        // between them.
        const glm::vec3 eye = target + s.front * 1.2f;
        if (s.reached) EXPECT_NE(Ray(eye, target), s.reached) << "shut away";

        QuietSounds();
        Use(s.door);
        EXPECT_EQ(s.opening == Sound::AtPlayer ? AtPlayer() : PickupsPlaying(), 1) << "the opening is heard";
        if (s.inside) EXPECT_TRUE(Shown(s.inside)) << "what is inside shows at once";
        // At 0.3 s the part must be on its way, and at 1.1 s it must have arrived, within half a
        // degree and a millimetre-sized tolerance of 0.001.
        Seconds(0.3f);
        EXPECT_GT(Pose(s.pivot)->openness(), 0.05f);
        EXPECT_LT(Pose(s.pivot)->openness(), 0.95f) << "it swings over a second, not at once";
        Seconds(0.8f);
        EXPECT_LT(Off(s.pivot, shutTurn, s.rotation), 0.5f);
        EXPECT_NEAR(glm::distance(part->localPosition(), shutAt + s.slide), 0, 1e-3f);
        if (s.reached) EXPECT_EQ(Ray(eye, target), s.reached) << "open, the use-ray reaches inside";

        Use(s.door);  // 1.1 s after the opening: refused
        // Had the refused use been taken, this second would be long enough to swing the part shut.
        // It also brings the time since the opening to 2.1 s, past the guard, so that the next use
        // is accepted.
        Seconds(1.0f);
        EXPECT_LT(Off(s.pivot, shutTurn, s.rotation), 0.5f) << "a use within 2 s is ignored";

        QuietSounds();
        Use(s.door);
        EXPECT_EQ(s.closing == Sound::AtPlayer ? AtPlayer() : PickupsPlaying(), 1) << "the closing is heard";
        Seconds(0.9f);
        if (s.inside) EXPECT_TRUE(Shown(s.inside)) << "still there while the door swings shut";
        Seconds(0.2f);
        if (s.inside) EXPECT_FALSE(Shown(s.inside));
        EXPECT_LT(Off(s.pivot, shutTurn, {0, 0, 0}), 0.5f);
        EXPECT_NEAR(glm::distance(part->localPosition(), shutAt), 0, 1e-3f);
        if (s.reached) EXPECT_NE(Ray(eye, target), s.reached) << "shut away again";
        // Lets the guard of the closing use run out before the next row. The rows after the first
        // for wardrobe_dr need it, because wardrobes share one guard.
        Seconds(2.1f);
    }
}

// `stage` runs after the level has started, and `check` holds whatever the step text and the glow
// do not cover. It is called for each row, so a row with nothing more to ask returns true.
struct Call {
    const char* what;
    int level;
    std::function<void()> stage;  // the house before the use
    const char* door;
    int step;   // the step text shown after it, -1 not asked
    int glow;   // the slot glowing after it, -1 none asked
    std::function<bool()> check;
};

// What each door asks of the house as it opens or closes, by level type.
TEST_F(HouseDoors, DoorsMoveTheLevelOnAsTheyOpenAndClose) {
    const Call calls[] = {
        {"the fridge opened for the baby food lets the shelf be used", VC::LEVEL_MAKE_CERILAC_SIMPLE, [] {},
         "FridgeDoorUpper", -1, -1, [] { return Usable("FridgeShelf"); }},
        {"and for feeding it", VC::LEVEL_FEED_CERILAC, [] {}, "FridgeDoorUpper", -1, -1,
         [] { return Usable("FridgeShelf"); }},
        {"closed again, the shelf takes no uses", VC::LEVEL_MAKE_CERILAC_SIMPLE, [] { OpenNow("FridgeDoorUpper"); },
         "FridgeDoorUpper", -1, -1, [] { return !Usable("FridgeShelf"); }},
        {"the breakfast's fridge shows the jam", VC::LEVEL_MAKE_BREAKFAST_FOR_KID, [] {}, "FridgeDoorUpper", -1, 33,
         [] { return true; }},
        {"the chicken level's fridge shows the chicken", VC::LEVEL_CHICKEN_OVEN, [] {}, "FridgeDoorLower", -1, 66,
         [] { return true; }},
        {"the oven opened for the chicken takes it inside", VC::LEVEL_CHICKEN_OVEN, [] {}, "OvenDoor", -1, 67,
         [] { return Usable("OvenInside") && !Usable("OvenStart"); }},
        {"the oven shut on the chicken offers its start button", VC::LEVEL_CHICKEN_OVEN,
         [] {
             // The door is opened before the chicken is marked as inside, so the flag is seen only
             // by the closing use under test. The result is the reverse of the row above: the
             // start button usable and the inside not.
             OpenNow("OvenDoor");
             house()->isChickenInOven = true;
         },
         "OvenDoor", -1, -1, [] { return Usable("OvenStart") && !Usable("OvenInside"); }},
        {"the machine's door shut with the baby back completes the rescue",
         VC::LEVEL_BRING_OUT_BABY_FROM_WM_SIMPLE,
         [] {
             // No step or glow is asked, as the level is finished by this use. The rail reaches
             // the same end in the same level in a row further down.
             OpenNow("OvenDoor");
             BabyBack();
         },
         "OvenDoor", -1, -1, Completed},
        {"shut after the bath with the baby back, it sends the mother on", VC::LEVEL_WASH_BABY_AND_CLEAN_POOP,
         [] {
             // The same door and the same closing as in the rescue, but in this level it only
             // moves the text on to step 8 and must not complete anything.
             OpenNow("OvenDoor");
             Bathed();
             BabyBack();
         },
         "OvenDoor", 8, -1, [] { return !Completed(); }},
        {"the rail closed after the bath points to the tray", VC::LEVEL_WASH_BABY_AND_CLEAN_POOP,
         [] {
             RailOpen();
             Bathed();
             BabyBack();
         },
         "CribDoor", 7, 45, [] { return RailShut() && !house()->isCradleDoorOpened; }},
        {"and in the pee level to the cleaner", VC::LEVEL_WASH_BABY_AND_CLEAN_PEE,
         [] {
             // The same three conditions as the row above lead to another step and glow slot here,
             // so the choice depends on the level type alone.
             RailOpen();
             Bathed();
             BabyBack();
         },
         "CribDoor", 8, 46, [] { return RailShut() && !house()->isCradleDoorOpened; }},
        {"the rail closed on the baby from under the table ends the instruction", VC::LEVEL_BABY_UNDER_TABLE,
         [] {
             // The instruction counter is set to 0 before the stage, so a value of 1 means that
             // the closing reported exactly one instruction done.
             RailOpen();
             BabyBack();
         },
         "CribDoor", -1, -1, [] { return RailShut() && LevelManager::current_level_instruction == 1; }},
        {"the rail closed on the baby from the machine completes the rescue",
         VC::LEVEL_BRING_OUT_BABY_FROM_WM_SIMPLE,
         [] {
             RailOpen();
             BabyBack();
         },
         "CribDoor", -1, -1, [] { return RailShut() && Completed() && !house()->isCradleDoorOpened; }},
        {"the rail stays open until the baby is back", VC::LEVEL_WASH_BABY_AND_CLEAN_POOP,
         [] {
             // Differs from the tray row only in leaving out BabyBack(), which shows that the bath
             // alone does not let the rail close.
             RailOpen();
             Bathed();
         },
         "CribDoor", -1, -1, [] { return !RailShut() && house()->isCradleDoorOpened && !Completed(); }},
    };
    for (const Call& c : calls) {
        SCOPED_TRACE(c.what);
        Start(c.level);
        LevelManager::current_level_instruction = 0;
        c.stage();
        // Cleared after the stage, not before it, because opening a door there can set a glow of
        // its own: opening the oven in the chicken level leaves 67. What is read after the use
        // then comes from that use.
        ReferenceManager::previous_glow_id = -1;
        Use(c.door);
        Seconds(0.1f);
        if (c.step >= 0) EXPECT_EQ(Instruction(), StepText(c.level, c.step));
        if (c.glow >= 0) EXPECT_EQ(ReferenceManager::previous_glow_id, c.glow);
        EXPECT_TRUE(c.check());
        // The rows share one scene, so the guard of this use has to run out before the next row's
        // stage or use touches the same door.
        Seconds(2.1f);
    }
}

// The rail and the oven give the pickup sound on every use, also one that does nothing.
TEST_F(HouseDoors, TheRailAndTheOvenSoundOnEveryUse) {
    const char* doors[] = {"CribDoor", "OvenDoor"};
    for (const char* door : doors) {
        SCOPED_TRACE(door);
        Use(door);
        // Half a second keeps the second use inside the oven's 2 s guard, and quieting in between
        // makes the count of 1 belong to that second use alone.
        Seconds(0.5f);
        QuietSounds();
        Use(door);  // the rail is shut without the baby back; the oven's guard holds
        EXPECT_EQ(PickupsPlaying(), 1);
        Seconds(2.1f);
    }
    EXPECT_FALSE(Named("CribDoor")->GetComponent<OpenCrib>()->isDoorOpen());
}

// The oven's turntable turns while the oven bakes and stands still otherwise.
TEST_F(HouseDoors, TheTurntableTurnsWhileTheOvenBakes) {
    wm::Transform* table = Named("OvenTurntable")->transform();
    auto* oven = OpenOven::Instance();
    ASSERT_NE(oven, nullptr);
    const glm::quat still = table->localRotation();
    // Still means exactly unchanged, so the rotations are compared without a tolerance. After
    // baking stops, the table must keep the angle it reached and not go back to where it started.
    Seconds(0.5f);
    EXPECT_EQ(table->localRotation(), still);
    oven->SetOvenRotation(true);
    Seconds(0.5f);
    const glm::quat turned = table->localRotation();
    EXPECT_GT(glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(turned, still))))), 30.0f);
    oven->SetOvenRotation(false);
    Seconds(0.5f);
    // Compared with `turned`, taken just before the rotation was switched off, so not even one
    // more frame of turning is allowed.
    EXPECT_EQ(table->localRotation(), turned);
}

// Shut, a walk-through door's leaf closes the doorway; open, it stands aside, on the side
// away from the player, whichever side he comes from.
TEST_F(HouseDoors, AWalkThroughDoorClosesTheDoorwayAndOpensAwayFromThePlayer) {
    GameObject* player = Named("FPS Player");
    for (const char* name : {"FrontDoor", "MotherDoor"}) {
        for (float side : {-1.0f, 1.0f}) {
            SCOPED_TRACE(std::string(name) + (side < 0 ? " from the south" : " from the north"));
            GameObject* door = Named(name);
            const glm::vec3 at = door->transform()->position();
            const glm::vec3 across = {0, 0, 1};
            // The lane runs 0.4 to one side of the door's centre while the player stands 0.6 to
            // the other, a full unit apart, so the ray meets the leaf or nothing, not the player.
            const glm::vec3 lane = at + glm::vec3(0.4f, 0, 0);  // clear of the player at the doorway's side
            // Takes the player out of the doorway before each approach; 1.2 s is enough for the
            // leaf to come to rest shut, so each side starts from a closed door.
            player->transform()->SetPosition({0, 1.3f, -10});
            Seconds(1.2f);
            EXPECT_EQ(Ray(lane - across * 1.5f, lane), std::string(name) + "Leaf") << "shut, it blocks the way";
            player->transform()->SetPosition({at.x - 0.6f, 1.3f, at.z + side * 0.5f});
            Seconds(1.2f);
            // The ray now crosses the whole doorway from 1.5 before it to 1.5 behind it, so a leaf
            // left standing anywhere in the lane would be met.
            EXPECT_EQ(Ray(lane - across * 1.5f, lane + across * 1.5f), "") << "open, the way is free";
            const glm::vec3 leaf = Named(std::string(name) + "Leaf")->transform()->position();
            // Multiplying by `side` makes one check serve both approaches. With the player to the
            // north (side 1), a leaf 0.5 south of the door gives -0.5 and passes; from the south
            // (side -1), a leaf 0.5 north gives -0.5 as well. A leaf swung towards the player
            // gives a positive value.
            EXPECT_LT((leaf.z - at.z) * side, -0.3f) << "it swings to the side the player is not on";
        }
    }
    player->transform()->SetPosition({0, 1.3f, -10});
}

}  // namespace
