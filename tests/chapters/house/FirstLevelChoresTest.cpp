// The first level's chores on a bare house controller: the pacifier, the tap water's wash
// with its latch, the trigger points, the skip button's rule, the baby as use target and the
// control tutorial's hints.

#include <gtest/gtest.h>

#include "chapters/house/ChoosniPickup.h"
#include "chapters/house/MsgArray.h"
#include "chapters/house/ControllerTotorial.h"
#include "chapters/house/CribPickup.h"
#include "chapters/house/GamePausePanel.h"
#include "chapters/house/Level1Collider.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/house/TutorialManager.h"
#include "chapters/house/Tutorial_Handler.h"
#include "chapters/house/WashObject.h"
#include "chapters/house/WashPickup.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "support/PrefsFixture.h"

namespace {

using VC = VariableConstants;

// The object must already have a MeshRenderer with a material, because both are dereferenced
// unchecked. In this fixture only choosniHands gets one. The tests read the value as how far the
// wash has come, from 0 to 1.
float Blend(wm::GameObject* object) { return object->GetComponent<wm::MeshRenderer>()->material()->GetFloat("_Blend"); }

// SetUp wires one house controller to the pacifier, its twin in the hand, the tap and the baby.
// The tests then call the pickups directly and read the results from the house's flags. The
// members are plain pointers that SetUp reassigns, so a test may reset the runtime and call SetUp
// again.
class FirstLevel : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        house = wm::GameObject::Create("House")->AddComponent<ReferenceManager>();
        // 1 means the tutorial is already done, which is how the skip button's cases use this
        // field.
        house->has_to_show_tutorial = 1;
        pacifier = Usable("Choosni")->AddComponent<ChoosniPickup>();
        house->choosniHands = wm::GameObject::Create("Choosni");  // the twin in the hand
        // The twin needs its own material before the first pick-up, since the wash progress is
        // shown and checked through its "_Blend" value.
        house->choosniHands->AddComponent<wm::MeshRenderer>()->SetSharedMaterial(std::make_shared<wm::Material>());
        house->choosniHands->AddComponent<wm::BoxCollider>();
        twin = house->choosniHands->AddComponent<WashObject>();
        // The twin starts hidden, so finding it active later proves that the pick-up showed it.
        house->choosniHands->SetActive(false);
        house->ringTapWater = wm::GameObject::Create("TapRing");
        house->ringTapWater->SetActive(false);
        // The order matters: taking the pacifier hides index 0, the soother point, while index 1
        // is the cradle point.
        house->level_1_colliders = {wm::GameObject::Create("Soother_Point"), wm::GameObject::Create("Cradle_Point")};
        tap = Usable("WashEmpty")->AddComponent<WashPickup>();
        baby = Usable("Baby")->AddComponent<CribPickup>();
        baby->cribChoosni = wm::GameObject::Create("CribChoosni");
        baby->cribChoosni->SetActive(false);
        Frames(1);
    }
    static wm::GameObject* Usable(const char* name) {
        wm::GameObject* o = wm::GameObject::Create(name);
        o->SetTag("Usable");
        o->AddComponent<wm::BoxCollider>();
        return o;
    }
    // The water reaches the held pacifier, then the wash runs for `seconds`.
    void WaterFor(float seconds) {
        // Each call delivers exactly one contact, ahead of the frames, so the wash gets the whole
        // time. No particle source is passed.
        twin->OnParticleCollision(nullptr);
        // Time is turned into frames at 60 a second and the cast drops any fraction: 0.5 gives 30
        // frames and 1.1 gives 66.
        Frames(static_cast<int>(seconds * 60));
    }

    ReferenceManager* house = nullptr;
    ChoosniPickup* pacifier = nullptr;
    WashObject* twin = nullptr;
    WashPickup* tap = nullptr;
    CribPickup* baby = nullptr;
};

TEST_F(FirstLevel, ThePacifierIsTakenOnlyWithEmptyHandsAndKeepsItsHalfWashedLook) {
    house->HasBabyItem = true;
    pacifier->PickUpItem();
    EXPECT_TRUE(pacifier->gameObject()->activeSelf()) << "holding something: nothing happens";

    house->HasBabyItem = false;
    // Progress is kept on the house, not on the item, so a value set before the pick-up must
    // appear on the twin afterwards.
    house->progress = 0.4f;
    pacifier->PickUpItem();
    EXPECT_FALSE(pacifier->gameObject()->activeSelf());
    EXPECT_TRUE(house->choosniHands->activeSelf());
    // The held item is the original object, now hidden, and not the twin that is displayed in its
    // place.
    EXPECT_EQ(house->BabyItem.get(), pacifier->gameObject());
    EXPECT_TRUE(house->isWashable) << "unwashed: off to the tap";
    EXPECT_TRUE(house->ringTapWater->activeSelf());
    EXPECT_FLOAT_EQ(Blend(house->choosniHands.get()), 0.4f);
    EXPECT_FALSE(house->level_1_colliders[0]->activeSelf());
    EXPECT_EQ(VC::pendingEvents.back(), "L1_PickedSoother");
}

TEST_F(FirstLevel, TheTapWashesTheHeldPacifierInTwoSecondsOfWaterAndSendsThePlayerToTheBaby) {
    pacifier->PickUpItem();
    tap->PickUpItem();  // the water runs
    WaterFor(1);
    EXPECT_TRUE(house->isWashing);
    // After 60 of about 120 frames the blend is halfway. One frame adds roughly 0.008, so the
    // tolerance allows about two frames of drift.
    EXPECT_NEAR(Blend(house->choosniHands.get()), 0.5f, 0.02f);
    // This call also sends a second contact in the middle of the wash, which must not restart it.
    // 60 + 66 frames make 2.1 seconds, just past the two needed; a restart would leave the blend
    // near 0.55.
    WaterFor(1.1f);
    EXPECT_TRUE(house->isWashed);
    EXPECT_FALSE(house->isWashing);
    EXPECT_TRUE(twin->isDone);
    EXPECT_FALSE(house->ringTapWater->activeSelf());
    EXPECT_NEAR(Blend(house->choosniHands.get()), 1, 0.01f);
    // A second contact on the same enabled twin never washes again.
    house->isWashed = false;
    // With isWashed cleared, the refusal has to come from the twin's own latch, isDone, which is
    // still set.
    WaterFor(1);
    EXPECT_FALSE(house->isWashing);
}

TEST_F(FirstLevel, AContactTheHouseCannotTakeLeavesThePacifierWashable) {
    // `set` puts the house into a state that refuses the contact and `clear` undoes it, so each
    // row tests both the refusal and the recovery.
    struct Case {
        const char* state;
        std::function<void(ReferenceManager&)> set, clear;
    };
    const Case cases[] = {
        {"paused", [](ReferenceManager& h) { h.isPaused = true; }, [](ReferenceManager& h) { h.isPaused = false; }},
        {"another wash running", [](ReferenceManager& h) { h.isWashing = true; },
         [](ReferenceManager& h) { h.isWashing = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Every case needs a fresh house and twin, as a finished wash latches. SetUp must follow
        // at once, because the fixture's pointers still refer to the old objects until it
        // reassigns them.
        wm::Runtime::ResetAll();
        SetUp();
        pacifier->PickUpItem();
        tap->PickUpItem();
        c.set(*house);
        WaterFor(0.5f);
        EXPECT_FALSE(twin->isStartWashing) << "the contact is not taken";
        c.clear(*house);
        // 2.2 seconds is 132 frames, enough for a whole wash. It succeeds only if the refused
        // contact did not set the twin's latch.
        WaterFor(2.2f);
        EXPECT_TRUE(house->isWashed) << "the next contact washes it";
    }
}

TEST_F(FirstLevel, TheWashedPacifierCompletesTheLevelAtTheBabyAndAnUnwashedOneOpensTheErrorDialog) {
    wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
    wm::GameObject::Create("Texts")->AddComponent<MsgArray>();
    Frames(1);
    house->MsgCanvas = wm::GameObject::Create("Dialogs");
    house->mgsDialog = wm::GameObject::Create("Message", house->MsgCanvas->transform());
    house->mgsDialog->SetActive(false);
    pacifier->PickUpItem();
    // The unwashed attempt must change nothing but the dialog: the pacifier stays in the hand, so
    // the same item can be offered again below.
    baby->PickUpItem();
    EXPECT_TRUE(house->mgsDialog->activeSelf());
    EXPECT_TRUE(house->HasBabyItem);
    EXPECT_FALSE(house->is_current_level_completed);

    // The flag is set directly instead of running the tap, which keeps this test independent of
    // the wash timing.
    house->isWashed = true;
    baby->PickUpItem();
    EXPECT_TRUE(house->is_current_level_completed);
    EXPECT_FALSE(house->HasBabyItem);
    EXPECT_TRUE(baby->cribChoosni->activeSelf());
    EXPECT_FALSE(house->choosniHands->activeSelf());
    for (auto& point : house->level_1_colliders) EXPECT_FALSE(point->activeSelf());
}

TEST_F(FirstLevel, TriggerPointsAnswerOnlyThePlayerOnceAndLogInThePacifierLevelOnly) {
    struct Case {
        const char* point;
        const char* visitor;
        int level;
        bool hides;
        const char* event;  // nullptr: none
    };
    // The third row separates the two rules: in another level the point still hides but logs
    // nothing. The last two rows show that a wrong visitor or an unknown point name does neither.
    const Case cases[] = {
        {"Soother_Point", "FPS Player", VC::LEVEL_CHOOSNI_SIMPLE, true, "L1_MovedNearSoother"},
        {"Cradle_Point", "FPS Player", VC::LEVEL_CHOOSNI_SIMPLE, true, "L1_ReachedCradle"},
        {"Cradle_Point", "FPS Player", VC::LEVEL_FEEDER_SIMPLE, true, nullptr},
        {"Soother_Point", "Baby", VC::LEVEL_CHOOSNI_SIMPLE, false, nullptr},
        {"Other_Point", "FPS Player", VC::LEVEL_CHOOSNI_SIMPLE, false, nullptr},
    };
    for (const Case& c : cases) {
        // The log is shared between cases, so an event left by the previous row would otherwise be
        // read as this one's.
        VC::pendingEvents.clear();
        house->currentLevel = c.level;
        wm::GameObject* point = wm::GameObject::Create(c.point);
        auto* zone = point->AddComponent<Level1Collider>();
        auto* visitor = wm::GameObject::Create(c.visitor)->AddComponent<wm::BoxCollider>();
        zone->OnTriggerEnter(visitor);
        EXPECT_EQ(!point->activeSelf(), c.hides) << c.point << " / " << c.visitor;
        const std::string logged = VC::pendingEvents.empty() ? "" : VC::pendingEvents.back();
        EXPECT_EQ(logged, c.event ? c.event : "") << c.point;
    }
}

TEST_F(FirstLevel, SkipCanBePressedOnTheFirstLevelOnlyOnceItsTutorialIsDone) {
    struct Case {
        int plan, position, tutorialDone;
        bool pressable;
    };
    // Only plan 0, position 0 with the tutorial not done blocks the button. Changing any one of
    // the three values makes it pressable.
    const Case cases[] = {{0, 0, 0, false}, {0, 0, 1, true}, {0, 1, 0, true}, {1, 0, 0, true}};
    wm::GameObject* panel = wm::GameObject::Create("Pause");
    // The panel is off before the component is added, and off again after each case, so every
    // SetActive(true) is a real activation that applies the rule to the new values.
    panel->SetActive(false);
    auto* rule = panel->AddComponent<GamePausePanel>();
    rule->btnSkip = wm::GameObject::Create("Skip");
    auto* skip = rule->btnSkip->AddComponent<wm::Button>();
    for (const Case& c : cases) {
        VC::CURRENT_STORY_LEVEL = c.plan;
        VC::CURRENT_LEVEL_ID_OF_LP = c.position;
        house->has_to_show_tutorial = c.tutorialDone;
        panel->SetActive(true);
        EXPECT_EQ(skip->IsInteractable(), c.pressable) << c.plan << "/" << c.position << " done " << c.tutorialDone;
        panel->SetActive(false);
    }
}

TEST_F(FirstLevel, HintsCompleteByReleaseDragOrWalkingInAndOnlyOnce) {
    auto* tutorial = wm::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    Frames(1);
    auto hint = [](bool draggable) {
        auto* h = wm::GameObject::Create("Hint")->AddComponent<Tutorial_Handler>();
        h->Is_DragAble = draggable;
        return h;
    };
    wm::PointerEventData press;
    Tutorial_Handler* tap = hint(false);
    tap->OnDrag(press);
    EXPECT_EQ(tutorial->Tutorial_Counter, 0) << "a tap hint ignores drags";
    tap->OnPointerUp(press);
    EXPECT_EQ(tutorial->Tutorial_Counter, 1);
    tap->OnPointerUp(press);
    EXPECT_EQ(tutorial->Tutorial_Counter, 1) << "completed once";

    Tutorial_Handler* drag = hint(true);
    drag->OnPointerUp(press);
    EXPECT_EQ(tutorial->Tutorial_Counter, 1) << "a drag hint ignores releases";
    // A frame runs before each drag call so that time passes between them. 95 frames are about
    // 1.58 seconds, slightly more than the drag needs.
    for (int frame = 0; frame < 95; ++frame) {
        Frames(1);
        drag->OnDrag(press);
    }
    EXPECT_EQ(tutorial->Tutorial_Counter, 2) << "about 1.5 s of dragging";

    Tutorial_Handler* single = hint(false);
    single->isSingleTutorial = true;
    single->OnPointerDown(press);
    EXPECT_FALSE(single->gameObject()->activeSelf());
    EXPECT_EQ(tutorial->Tutorial_Counter, 2) << "a one-shot hint only goes";

    // Walking into the trigger before touching the walk hint runs the look step directly.
    tutorial->Tutorial_Counter = 0;
    Tutorial_Handler* trigger = hint(false);
    auto* player = wm::GameObject::Create("FPS Player");
    player->SetTag("Player");
    trigger->OnTriggerEnter(player->AddComponent<wm::BoxCollider>());
    // The jump from 0 to 2 shows that walking in counts for the walk step and the look step
    // together.
    EXPECT_EQ(tutorial->Tutorial_Counter, 2);
    EXPECT_FALSE(wm::Input::joystickHorizontalLocked());
    EXPECT_FALSE(trigger->gameObject()->activeSelf());
}

TEST_F(FirstLevel, ThePictureTutorialNeedsATouchPerPictureASecondApartThenStartsTheLevel) {
    wm::GameObject* root = wm::GameObject::Create("Pictures");
    auto* pictures = root->AddComponent<ControllerTotorial>();
    for (int i = 0; i < 3; ++i) {
        pictures->UIObjects.emplace_back(wm::GameObject::Create("Picture", root->transform()));
        pictures->UIObjects.back()->SetActive(false);
    }
    Frames(1);
    EXPECT_TRUE(pictures->UIObjects[0]->activeSelf());
    int touches = 0;
    // The limit of six keeps the loop finite if the pictures never close. Each round lasts 62
    // frames, just over the one-second gap required between touches.
    for (int second = 0; second < 6 && root->activeSelf(); ++second) {
        // Began and Ended are fed in separate frames, so each round is one complete tap.
        wm::Input::FeedTouch(0, wm::TouchPhase::Began, {10, 10});
        Frames(1);
        wm::Input::FeedTouch(0, wm::TouchPhase::Ended, {10, 10});
        Frames(1);
        ++touches;
        Frames(60);
    }
    EXPECT_FALSE(root->activeSelf());
    // Every touch fed is counted, whether or not it turned a picture. Four is below the limit of
    // six, so the loop ended because the root was hidden.
    EXPECT_EQ(touches, 4);
}

}  // namespace
