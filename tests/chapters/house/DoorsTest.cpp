// The house's doors and containers: one use per 2 s, what is inside shows at once on
// opening and goes 1 s after closing, the shared wardrobe guard, the walk-through door,
// the oven as a scene singleton, the use-button blocker and timed self-removal.

#include <gmock/gmock.h>

#include <functional>

#include "chapters/house/DestroyObject.h"
#include "chapters/house/EnvironmentManager.h"
#include "chapters/house/OpenDoor.h"
#include "chapters/house/OpenDoorFridge.h"
#include "chapters/house/OpenDrawer.h"
#include "chapters/house/OpenOven.h"
#include "chapters/house/OpenWardrobe.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/house/UsableBtnBlocker.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "support/GameProcess.h"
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
    template <class T>
    static T* Door(std::string_view path) {
        return O(path)->GetComponent<T>();
    }
    static bool IsOpen(std::string_view path) { return Door<wm::Animator>(path)->GetBool("isOpen"); }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};

struct DoorCase {
    const char* name;
    const char* animatorPath;  // where its open state is kept
    std::function<void()> use;
};

std::vector<DoorCase> DoorCases() {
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
    const Case cases[] = {{"fridge door", "Jam", [] { Door<OpenDoorFridge>("Upper")->PickUpItem(); }},
                          {"wardrobe", "Clothes", [] { Door<OpenWardrobe>("WardrobeA")->PickUpItem(); }}};
    for (const Case& c : cases) {
        c.use();
        EXPECT_TRUE(O(c.inside)->activeSelf()) << c.name << ": shown in the frame of the use";
        Seconds(2.1f);
        c.use();
        Seconds(0.9f);
        EXPECT_TRUE(O(c.inside)->activeSelf()) << c.name << ": still there while the door swings shut";
        Seconds(0.2f);
        EXPECT_FALSE(O(c.inside)->activeSelf()) << c.name;
        Seconds(2);
    }
    EXPECT_FALSE(O("Chicken")->activeSelf()) << "the other fridge door's inside stays shut away";
}

// Closing the fridge from a pickup bypasses the guard; opening right after keeps the inside.
TEST_F(Doors, OpeningRightAfterACloseFromAPickupKeepsTheInsideShown) {
    auto* upper = Door<OpenDoorFridge>("Upper");
    upper->PickUpItem();
    Seconds(2.1f);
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
    GameObject* volume = GameObject::Create("DrawerVolume");
    auto* collider = volume->AddComponent<wm::BoxCollider>();
    GameObject::Create("Env")->AddComponent<EnvironmentManager>()->drawer_collider = volume;
    Door<OpenDrawer>("Drawer")->PickUpItem();
    EXPECT_TRUE(collider->enabled()) << "no house controller";
    Seconds(2.1f);
    Door<OpenDrawer>("Drawer")->PickUpItem();
    GameObject::Create("House")->AddComponent<ReferenceManager>();
    Seconds(2.1f);
    Door<OpenDrawer>("Drawer")->PickUpItem();
    EXPECT_FALSE(collider->enabled()) << "open: the diapers take the uses";
    Seconds(2.1f);
    Door<OpenDrawer>("Drawer")->PickUpItem();
    EXPECT_TRUE(collider->enabled()) << "shut: the drawer takes them";
}

TEST_F(Doors, WardrobeDoorsCloseEachTimeItIsEnabled) {
    Door<OpenWardrobe>("WardrobeA")->SetupDoors(true);
    ASSERT_TRUE(IsOpen("WardrobeA/R"));
    O("WardrobeA")->SetActive(false);
    O("WardrobeA")->SetActive(true);
    EXPECT_FALSE(IsOpen("WardrobeA/L"));
    EXPECT_FALSE(IsOpen("WardrobeA/R"));
}

TEST_F(Doors, TheOvenIsOneSceneSingletonAndItsSettersDriveItsFlags) {
    auto* oven = Door<OpenOven>("Oven");
    EXPECT_EQ(OpenOven::Instance(), oven);
    GameObject* second = GameObject::Create("Oven2");
    second->AddComponent<OpenOven>();
    Frames(1);
    EXPECT_EQ(wm::World::FindByPath("Oven2"), nullptr) << "a second oven removes its own object";
    oven->SetOven(true);
    EXPECT_TRUE(oven->isDoorOpen());
    oven->SetOven(false);
    EXPECT_FALSE(oven->isDoorOpen());
    oven->animator = nullptr;
    EXPECT_FALSE(oven->isDoorOpen()) << "no animator: shut";
}

// Any collider walking in opens the door and walking out shuts it.
TEST_F(Doors, AWalkThroughDoorStandsOpenWhileSomethingIsInItsTrigger) {
    wm::ObjectSerializer::Load(wm::ObjectSerializer::Parse(R"([
      {"name": "Front", "position": [0, 1, 0], "components": [
        {"type": "Animator", "fields": {"controller": "house_door"}},
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}}, {"type": "OpenDoor"}]},
      {"name": "Box", "position": [5, 1, 0], "components": [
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
}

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
    component->SetEnabled(false);
    component->SetEnabled(true);
    Seconds(0.7f);
    EXPECT_FALSE(image->enabled()) << "scheduled again when enabled again";
}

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

// In the game itself: a person walks into the kitchen, taps the fridge door and sees the jam;
// a second tap 2 s later shuts it, and the jam is put away a second after that.
TEST(DoorsInTheGame, AFridgeDoorOpensOnAUseAndShowsWhatIsInside) {
    const ScriptRun run = RunGame(
        "frames 5\n"
        "goto \"Environment/Kitchen/Furniture/DiningTable\"\n"
        "goto \"Environment/Kitchen/Fridge/FridgeDoorUpper\"\n"
        "frames 2\nplayer\nuse\nframes 5\n"
        "find \"Environment/Kitchen/Fridge/Jam\"\n"
        "wait 2.1\nuse\nframes 5\nwait 0.8\n"
        "find \"Environment/Kitchen/Fridge/Jam\"\n"
        "wait 0.4\n"
        "find \"Environment/Kitchen/Fridge/Jam\"\n"
        "quit\n",
        "--scene 1");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 16u);
    EXPECT_EQ(run.answers[4]["hit"]["path"], "Environment/Kitchen/Fridge/FridgeDoorUpper");
    EXPECT_EQ(run.answers[7]["active"], true) << "shown as the door opens";
    EXPECT_EQ(run.answers[12]["active"], true) << "still there while it swings shut";
    EXPECT_EQ(run.answers[14]["active"], false);
}

}  // namespace
}  // namespace wm::test
