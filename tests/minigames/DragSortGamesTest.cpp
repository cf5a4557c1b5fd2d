// The drag games on small hand-built tables seen from above: the egg crate's drop rule, locks and
// finishes by mode, the row sort's shown slots and its done check, the glide, the helping hand,
// the pointer reaching 3-D items, and the shipped scenes' set-ups.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chapters/night/NC_LevelManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "minigames/arcade/dragsort/CheckObjectFlag.h"
#include "minigames/arcade/dragsort/CheckObjectStatus.h"
#include "minigames/arcade/dragsort/DragEggs.h"
#include "minigames/arcade/dragsort/DragObject.h"
#include "minigames/arcade/dragsort/EggController.h"
#include "minigames/arcade/dragsort/ExampleClass.h"
#include "minigames/arcade/dragsort/PhysicsRaycaster.h"
#include "minigames/arcade/dragsort/SortChecker.h"
#include "support/EngineFixture.h"

namespace {

using wm::GameObject;

// Drives the egg crate, the row sort and the helping hand through their real components, with
// pointer events built by hand and time advanced frame by frame. The fixture catches logged errors
// and builds a camera, slots and items; the derived fixtures add a row-sort table and a hint hand.
// A typical test turns a world point into a screen point, passes it to the drag handlers, runs
// frames, then reads positions, enabled flags and call counts. Table-driven tests wipe the world
// before each row, so pointers from an earlier row must not be used again.
class DragGames : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The sink captures this fixture and copies the text of error messages, since a
        // string_view need not outlive the call. Other levels are dropped.
        wm::Log::SetSink([this](wm::Log::Level level, std::string_view m) {
            if (level == wm::Log::Level::Error) errors.emplace_back(m);
        });
    }
    void TearDown() override {
        // The sink points into this fixture, so it is removed before the base tears down; a later
        // message would otherwise reach a destroyed object.
        wm::Log::Reset();
        EngineFixture::TearDown();
    }
    // Adding a half rounds to the nearest frame at 60 a second, where plain truncation could lose
    // one: 1.03 seconds is 61.8 frames and runs as 62.
    static void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    // A camera three units above the table, looking straight down.
    wm::Camera* Overhead(const std::string& name) {
        GameObject* eye = GameObject::Create(name);
        eye->transform()->SetPosition({0, 3, 0});
        eye->transform()->SetEulerAngles({90, 0, 0});
        return eye->AddComponent<wm::Camera>();
    }
    // Drops the depth and keeps the pixel position, which is what pointer events carry.
    static glm::vec2 Screen(wm::Camera& camera, const glm::vec3& world) {
        const glm::vec3 s = camera.WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Triggers stand for slots and get no body. Solid items get a kinematic one, so they move when
    // a script moves them and do not fall off the table.
    static GameObject* Body(const std::string& name, const glm::vec3& at, const std::string& tag, bool trigger) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(at);
        o->transform()->SetLocalScale(glm::vec3(0.2f));
        o->SetTag(tag);
        o->AddComponent<wm::BoxCollider>()->SetIsTrigger(trigger);
        if (!trigger) o->AddComponent<wm::Rigidbody>()->isKinematic = true;
        return o;
    }

    // The egg crate: slots along z = 0.5, eggs along z = -0.5, one every half unit.
    EggController* Crate(int slots, int eggs, const char* eggTag = "egg") {
        // The root is made the current mini-game before the controller is added, and the slot and
        // egg lists are filled before the first frame runs. Keep that order: anything the
        // controller does on its first frames sees a finished crate.
        GameObject* root = GameObject::Create("Crate");
        NC_LevelManager::currentMiniGameObject = root;
        auto* game = root->AddComponent<EggController>();
        game->interactableCam = Overhead("CrateCam")->gameObject();
        for (int i = 0; i < slots; ++i) {
            GameObject* slot = Body("Slot" + std::to_string(i), {i * 0.5f, 0, 0.5f}, "empty", true);
            // The renderer starts off, so a test that finds it on knows the drag lit the slot.
            slot->AddComponent<wm::MeshRenderer>()->SetEnabled(false);
            slot->AddComponent<CheckObjectFlag>()->empty = true;
            game->emptyPlaces.push_back(slot);
        }
        for (int i = 0; i < eggs; ++i) {
            GameObject* egg = Body("Egg" + std::to_string(i), {i * 0.5f, 0, -0.5f}, eggTag, false);
            egg->AddComponent<DragEggs>();
            game->interactableObjects.push_back(egg);
        }
        Frames(2);
        return game;
    }
    DragEggs* Egg(EggController* game, int i) { return game->interactableObjects[i]->GetComponent<DragEggs>(); }
    CheckObjectFlag* Flag(EggController* game, int i) { return game->emptyPlaces[i]->GetComponent<CheckObjectFlag>(); }
    // The finger on the egg, then over `to`, resting there a few frames, then let go.
    void DragEgg(DragEggs* egg, const glm::vec3& to, bool letGo = true) {
        wm::Camera& camera = *egg->mainCamera;
        wm::PointerEventData data;
        data.position = Screen(camera, egg->transform()->position());
        egg->OnBeginDrag(data);
        data.position = Screen(camera, to);
        egg->OnDrag(data);
        // The pause between moving and letting go gives the frame loop time to notice which slot
        // the egg now touches; a release in the same frame would come before that.
        Frames(3);
        if (letGo) egg->OnEndDrag(data);
    }

    std::vector<std::string> errors;
};

TEST_F(DragGames, AnEggLetGoOutsideAFreeSlotGlidesBackAtTwoUnitsASecondWithTheLightsOut) {
    EggController* game = Crate(1, 1);
    DragEggs* egg = Egg(game, 0);
    auto* light = game->emptyPlaces[0]->GetComponent<wm::MeshRenderer>();
    // The egg starts at z = -0.5 and is dragged to -1.5, one unit away from its place and far from
    // the slot at z = 0.5.
    DragEgg(egg, {0, 0, -1.5f}, false);
    EXPECT_TRUE(light->enabled()) << "a free slot lights up during the drag";
    EXPECT_NEAR(egg->transform()->position().z, -1.5f, 0.01f) << "under the finger";
    // This event has no position set, so the glide has to start from where the egg lies and not
    // from the pointer.
    wm::PointerEventData data;
    egg->OnEndDrag(data);
    EXPECT_FALSE(light->enabled());
    // At two units a second, a quarter second covers 0.5, from -1.5 to -1.0. One frame moves the
    // egg about 0.033, so the tolerance of 0.05 allows for a frame either way.
    Wait(0.25f);
    EXPECT_NEAR(egg->transform()->position().z, -1.0f, 0.05f) << "half the unit back in a quarter second";
    // The whole unit takes 0.5 seconds; 0.55 have now passed, so the egg must have stopped exactly
    // on its old place.
    Wait(0.3f);
    EXPECT_NEAR(egg->transform()->position().z, -0.5f, 1e-4f);
    EXPECT_TRUE(egg->enabled()) << "still draggable";
}

TEST_F(DragGames, AnEggLetGoOverAFreeSlotGlidesInIsLockedAndTheFullCrateTellsItsHostOnce) {
    EggController* game = Crate(2, 2);
    game->onlyEgg = true;
    int told = 0;
    game->OnLevelComplete([&] { ++told; });
    // Let go 0.05 short of the slot's centre, so reaching z = 0.5 shows that the egg was drawn in
    // and did not just stay where it was dropped.
    DragEgg(Egg(game, 0), {0, 0, 0.45f});
    Wait(0.5f);
    EXPECT_NEAR(Egg(game, 0)->transform()->position().z, 0.5f, 1e-4f) << "in the slot";
    // Three things lock a placed egg: its drag component, its collider and the slot's collider all
    // go off, so neither can take part in another drop.
    EXPECT_FALSE(Egg(game, 0)->enabled()) << "placed for good";
    EXPECT_FALSE(game->interactableObjects[0]->GetComponent<wm::BoxCollider>()->enabled());
    EXPECT_FALSE(game->emptyPlaces[0]->GetComponent<wm::BoxCollider>()->enabled());
    EXPECT_EQ(told, 0) << "one slot is still free";

    DragEgg(Egg(game, 1), {0.5f, 0, 0.45f});
    // The last 0.05 of glide takes under two frames, and the host is called about 1.8 seconds
    // after that. The checks at 1.6 and 2.0 seconds stand on either side.
    Wait(1.6f);
    EXPECT_EQ(told, 0) << "the lid closes and the eggs go first";
    Wait(0.4f);
    EXPECT_EQ(told, 1);
    Wait(2);
    EXPECT_EQ(told, 1) << "once, though the glide's end and the drop's check both look";
    EXPECT_FALSE(game->interactableCam->activeSelf());
    EXPECT_FALSE(game->interactableObjects[1]->activeSelf());
}

// Slots are marked as filled directly and CheckDone is called by hand, so each pause is measured
// from a known moment with no glide before it.
TEST_F(DragGames, EachModeFinishesOnceAfterItsOwnPauseAndBrokenEggsWaitForTheirCounter) {
    struct Case {
        const char* what;
        // A pointer to member lets each row name the mode flag to switch on, so one loop body
        // serves them all.
        bool EggController::*mode;
        int counter;   // the broken eggs' count against a win count of 2
        float seconds;  // from the full crate to the host's call; below zero for never
    } const cases[] = {
        {"eggs", &EggController::onlyEgg, 0, 1.8f},
        {"potatoes", &EggController::potatoInstance, 0, 0.2f},
        {"tomatoes", &EggController::tomatoInstance, 0, 1.2f},
        {"broken eggs, one short", &EggController::brokenAlso, 1, -1},
        {"broken eggs, enough", &EggController::brokenAlso, 2, 1.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous row's crate and its pending work, which could otherwise still call
        // a counter that has gone out of scope.
        wm::Runtime::ResetAll();
        EggController* game = Crate(2, 0);
        game->*c.mode = true;
        game->winCounter = 2;
        game->currentCounter = c.counter;
        Flag(game, 0)->egg = Flag(game, 1)->egg = true;
        int told = 0;
        game->OnCompleteEvent = [&] { ++told; };
        game->CheckDone();
        // The second call repeats the check on a crate that is already full. It must not start a
        // second ending, which would raise told to 2.
        game->CheckDone();
        if (c.seconds < 0) {
            // Three seconds is longer than the longest pause in the table, 1.8, so silence here
            // means the call is not coming and is not merely late.
            Wait(3);
            EXPECT_EQ(told, 0);
            continue;
        }
        // The call must fall within a tenth of a second around the stated pause: for the potatoes'
        // 0.2, not yet at 0.15 but done by 0.25.
        Wait(c.seconds - 0.05f);
        EXPECT_EQ(told, 0);
        Wait(0.1f);
        EXPECT_EQ(told, 1);
        Wait(2);
        EXPECT_EQ(told, 1);
        EXPECT_FALSE(game->interactableCam->activeSelf());
    }
}

// Guards the glide of zero length, where dividing distance covered by total distance would be 0/0
// and put NaN into the position.
TEST_F(DragGames, AnEggLetGoWhereItWasPickedUpEndsItsGlideOnTheNextFrameWithoutMoving) {
    EggController* game = Crate(1, 1);
    DragEggs* egg = Egg(game, 0);
    wm::PointerEventData data;
    data.position = Screen(*egg->mainCamera, egg->transform()->position());
    egg->OnBeginDrag(data);
    egg->OnEndDrag(data);
    // The release only starts the glide; the end is noticed by a frame, even when there is no way
    // to go.
    EXPECT_FALSE(game->reached);
    Frames(1);
    EXPECT_TRUE(game->reached) << "the glide of no length is over";
    const glm::vec3 at = egg->transform()->position();
    EXPECT_FALSE(std::isnan(at.x));
    EXPECT_NEAR(at.z, -0.5f, 1e-5f);
}

// Adds a row-sort table with one toy. Rows must run before Slot, Status, checker or item are used,
// and again after each reset of the world.
class RowSort : public DragGames {
protected:
    // Slots of the given kinds in one row, hidden, with a toy of the first kind.
    SortChecker* Rows(const std::vector<std::string>& kinds, bool row = true) {
        Overhead("Main Camera")->gameObject()->SetTag("MainCamera");
        checker = GameObject::Create("Checker")->AddComponent<SortChecker>();
        SortChecker::EmptyRowClass one;
        for (size_t i = 0; i < kinds.size(); ++i) {
            GameObject* slot = Body("Slot" + std::to_string(i), {i * 0.5f, 0, 0.5f}, kinds[i], true);
            slot->AddComponent<CheckObjectStatus>()->objectTag = kinds[i];
            slot->SetActive(false);
            checker->allEmptyObjects.push_back(slot);
            one.emptyObjects.push_back(slot);
        }
        // With row false the slots are still known to the checker, but no row is listed for its
        // done check.
        if (row) checker->emptyRows.push_back(one);
        GameObject* toy = Body("Toy", {0, 0, -0.5f}, kinds[0], false);
        item = toy->AddComponent<DragObject>();
        item->TargetTag = kinds[0];
        item->sortChecker = checker;
        // The listener counts into the fixture's done, which a world reset does not clear; a
        // looping test sets it back to zero itself.
        checker->DoneEvent.AddListener([this] { ++done; });
        Frames(1);
        return checker;
    }
    GameObject* Slot(int i) { return checker->allEmptyObjects[i].get(); }
    CheckObjectStatus* Status(int i) { return Slot(i)->GetComponent<CheckObjectStatus>(); }

    SortChecker* checker = nullptr;
    DragObject* item = nullptr;
    int done = 0;
};

TEST_F(RowSort, APressShowsOnlyTheFreeSlotsOfTheToysKindAndTheReleaseHidesThem) {
    Rows({"Red", "Red", "Blue"});
    Status(1)->empty = false;
    wm::PointerEventData data;
    item->OnPointerDown(data);
    EXPECT_TRUE(Slot(0)->activeSelf());
    EXPECT_FALSE(Slot(1)->activeSelf()) << "a filled slot stays hidden";
    EXPECT_FALSE(Slot(2)->activeSelf()) << "another kind's slot stays hidden";
    item->OnPointerUp(data);
    // Hiding may take some frames after the release, so the check waits nine of them.
    Wait(0.15f);
    EXPECT_FALSE(Slot(0)->activeSelf());
}

TEST_F(RowSort, AToyGlidesOnlyIntoAFreeSlotOfItsTargetTag) {
    struct Case {
        const char* what;
        const char* kind;  // the touched slot's
        bool free;
        bool entered;
    } const cases[] = {
        {"its kind, free", "Red", true, true},
        {"its kind, filled", "Red", false, false},
        {"another kind", "Blue", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wm::Runtime::ResetAll();
        Rows({"Red", c.kind});
        Status(1)->empty = c.free;
        // Shown by hand because the press leaves filled slots and those of another kind hidden,
        // and the refusal has to come from the drop rule, not from the slot being inactive.
        Slot(1)->SetActive(true);
        wm::PointerEventData data;
        item->OnPointerDown(data);
        // The touch is handed over directly, between press and release, so the result does not
        // depend on physics finding the overlap.
        item->OnTriggerEnter(Slot(1)->GetComponent<wm::BoxCollider>());
        item->OnPointerUp(data);
        // The toy has about 1.12 units to go, from (0, 0, -0.5) to (0.5, 0, 0.5), and must have
        // arrived within this second.
        Wait(1);
        const glm::vec3 at = item->transform()->position();
        EXPECT_EQ(glm::distance(at, Slot(1)->transform()->position()) < 1e-4f, c.entered);
        if (!c.entered) EXPECT_NEAR(at.z, -0.5f, 1e-4f) << "back where it was picked up";
    }
}

TEST_F(RowSort, TheDoneEventFollowsTheCompletingReleaseByOneAndAHalfSecondsUnlessAnotherPressCame) {
    struct Case {
        const char* what;
        bool rows;
        bool pressDuringCheck;
        bool raised;
    } const cases[] = {
        {"the last slot filled", true, false, true},
        {"a press while the check waits", true, true, false},
        {"no rows to check", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wm::Runtime::ResetAll();
        done = 0;
        Rows({"Red", "Red"}, c.rows);
        // Marks both slots as occupied without dragging anything; the press and release below then
        // only trigger the check.
        Status(0)->currentObject = Status(1)->currentObject = true;
        wm::PointerEventData data;
        item->OnPointerDown(data);
        item->OnPointerUp(data);
        if (c.pressDuringCheck) {
            Wait(1.2f);
            item->OnPointerDown(data);
        }
        // Both paths reach 1.55 seconds after the release, since 1.2 are taken off when already
        // spent. The event is due in the next tenth of a second.
        Wait(1.55f - (c.pressDuringCheck ? 1.2f : 0));
        EXPECT_EQ(done, 0);
        Wait(0.1f);
        EXPECT_EQ(done, c.raised ? 1 : 0);
        // A further two seconds show that the event is neither repeated nor merely delayed by the
        // second press.
        Wait(2);
        EXPECT_EQ(done, c.raised ? 1 : 0);
    }
}

class HelpingHand : public DragGames {
protected:
    // A hand between two objects at these screen points, through a camera looking along z.
    ExampleClass* Hand(glm::vec2 from, glm::vec2 to) {
        auto* camera = GameObject::Create("HintCam")->AddComponent<wm::Camera>();
        const auto put = [&](const char* name, glm::vec2 p) {
            GameObject* o = GameObject::Create(name);
            // Placed five units in front of the camera, so projecting the object back gives the
            // requested pixel.
            o->transform()->SetPosition(camera->ScreenToWorldPoint({p.x, p.y, 5}));
            return o;
        };
        auto* hand = GameObject::Create("Hand")->AddComponent<ExampleClass>();
        hand->Cam = camera->gameObject();
        hand->startPos = put("From", from);
        hand->targetPos = put("To", to);
        // Comes last, because the passes need the camera and both end points.
        hand->StartTutorial();
        return hand;
    }
    // The hand's own position is in screen pixels, unlike the two world objects it moves between.
    static float X(ExampleClass* hand) { return hand->transform()->position().x; }
};

TEST_F(HelpingHand, SevenHundredPixelsTakeTwoSecondsAPassThenTheHandJumpsBackAndTimeStopped) {
    ExampleClass* hand = Hand({400, 500}, {1100, 500});
    EXPECT_NEAR(X(hand), 400, 0.5f);
    Wait(1);
    // 400 plus one second at 350 is 750. A frame is worth just under 6 pixels, so 7 allows for
    // one.
    EXPECT_NEAR(X(hand), 750, 7) << "350 pixels a second";
    Wait(1.03f);
    // 122 frames have run and a pass takes 120, so the hand is at most two or so frames, about 12
    // pixels, into its next pass.
    EXPECT_LT(X(hand), 420) << "back at the start for the next pass";
    wm::Time::SetTimeScale(0);
    const float held = X(hand);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(X(hand), held) << "a paused game holds the hand";
    wm::Time::SetTimeScale(1);
    Wait(0.5f);
    EXPECT_GT(X(hand), held + 100);
    // Switching the object off ends the running passes. Only StartTutorial begins them, so
    // switching it on again leaves the hand still.
    hand->gameObject()->SetActive(false);
    hand->gameObject()->SetActive(true);
    const float stopped = X(hand);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(X(hand), stopped) << "hidden, its passes ended; shown again alone, they do not restart";
}

TEST_F(HelpingHand, WithNothingToCrossTheHandStaysOnThePointAndEndsAPassEveryFrame) {
    ExampleClass* hand = Hand({600, 600}, {600, 600});
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        EXPECT_NEAR(X(hand), 600, 0.5f);
        // With no distance to cross the fraction could become 0/0 or something over zero. The NaN
        // check and the upper bound catch both, on each frame and not only at the end.
        EXPECT_FALSE(std::isnan(hand->glide.fractionOfJourney));
        EXPECT_LE(hand->glide.fractionOfJourney, 2.0f);
    }
}

TEST_F(DragGames, TheCamerasRaycasterFindsTheItemUnderTheFingerOnlyWhileItIsOn) {
    wm::Camera* camera = Overhead("Cam");
    auto* raycaster = camera->gameObject()->AddComponent<PhysicsRaycaster>();
    GameObject* egg = Body("Egg", {0.5f, 0, 0}, "egg", false);
    Frames(1);
    const auto hits = wm::EventSystem::RaycastAll(Screen(*camera, {0.5f, 0, 0}));
    // An assertion and not an expectation, because the next line reads the first hit.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.get(), egg);
    EXPECT_TRUE(wm::EventSystem::RaycastAll(Screen(*camera, {-0.5f, 0, 0})).empty()) << "nothing there";
    raycaster->SetEnabled(false);
    EXPECT_TRUE(wm::EventSystem::RaycastAll(Screen(*camera, {0.5f, 0, 0})).empty());
}

TEST_F(DragGames, ACrateThatCannotBeFilledIsToldOnceAtTheStart) {
    struct Case {
        const char* what;
        int slots, eggs;
        const char* tag;  // the eggs'
        const char* fault;
    } const cases[] = {
        {"a slot an egg", 2, 2, "egg", ""},
        {"too few slots", 1, 2, "egg", "fewer free slots"},
        {"an item not tagged egg", 2, 2, "Egg", "draggable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wm::Runtime::ResetAll();
        // Errors are kept by the fixture and survive the world reset, so the previous row's
        // message has to be removed.
        errors.clear();
        EggController* game = Crate(c.slots, c.eggs, c.tag);
        // Crate has already run two frames; two more would show a message that is logged again
        // each frame.
        Frames(2);
        EXPECT_NE(game->SceneFault().find(c.fault), std::string::npos) << game->SceneFault();
        ASSERT_EQ(errors.size(), std::string(c.fault).empty() ? 0u : 1u);
        if (!errors.empty()) EXPECT_NE(errors[0].find(c.fault), std::string::npos);
    }
}

TEST_F(DragGames, TheShippedRowSortHasAFreeSlotOfTheirKindForEveryToy) {
    wm::Application::SetPaths(::testing::TempDir(), WENDMOOR_SOURCE_DIR);
    wm::BuildList::Load(WENDMOOR_SOURCE_DIR);
    const auto entry = wm::BuildList::ByName("RowSort");
    ASSERT_TRUE(entry);
    ASSERT_TRUE(wm::SceneManager::LoadNow(*entry, wm::LoadSceneMode::Single));
    Frames(2);
    auto* checker = wm::World::FindObjectOfType<SortChecker>();
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(checker->SceneFault(), "");
    EXPECT_FALSE(checker->emptyRows.empty());
    EXPECT_EQ(checker->DoneEvent.GetPersistentEventCount(), 1) << "the board shows the end";
    // Without this, a scene with no toys would pass the slot check with nothing to check.
    EXPECT_FALSE(wm::World::FindObjectsOfType<DragObject>().empty());
    // The streamed text is evaluated only when the expectation fails, and then the list has a
    // first entry.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DragGames, TheNightsEggCrateHasAFreeSlotForEveryEggAndItsHandShowsTheFirstDrop) {
    // Set before the scene loads, since the view's width depends on the screen's shape and the
    // bounds below are in these pixels.
    wm::Screen::SetSize(1080, 2340);  // a phone held upright, as the game starts
    wm::Application::SetPaths(::testing::TempDir(), WENDMOOR_SOURCE_DIR);
    wm::BuildList::Load(WENDMOOR_SOURCE_DIR);
    const auto entry = wm::BuildList::ByName("Night");
    ASSERT_TRUE(entry);
    ASSERT_TRUE(wm::SceneManager::LoadNow(*entry, wm::LoadSceneMode::Single));
    Frames(1);
    auto* game = wm::World::FindObjectOfType<EggController>(true);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->SceneFault(), "");
    EXPECT_TRUE(game->onlyEgg);
    // The three references are read just below, so a missing one must end the test here.
    ASSERT_TRUE(game->exampleClass && game->helpingHandStartPoint && game->helpingHandEndPoint);
    EXPECT_EQ(game->helpingHandStartPoint.get(), game->interactableObjects[0].get());
    EXPECT_EQ(game->helpingHandEndPoint.get(), game->emptyPlaces[0].get());
    auto* camera = game->interactableCam ? game->interactableCam->GetComponent<wm::Camera>() : nullptr;
    ASSERT_NE(camera, nullptr);
    std::vector<wm::Ref<GameObject>> shown = game->interactableObjects;
    // Eggs and slots are joined in one list, so the loop below tests slots too, despite its
    // variable's name.
    shown.insert(shown.end(), game->emptyPlaces.begin(), game->emptyPlaces.end());
    for (const auto& egg : shown) {
        const glm::vec3 s = camera->WorldToScreenPoint(egg->transform()->position());
        // Depth is tested as well, because a point behind the camera can still project to
        // coordinates inside the screen.
        EXPECT_TRUE(s.z > 0 && s.x > 0 && s.y > 0 && s.x < wm::Screen::width() && s.y < wm::Screen::height())
            << egg->name() << " is in the game's view, at " << s.x << ", " << s.y;
    }
}

}  // namespace
