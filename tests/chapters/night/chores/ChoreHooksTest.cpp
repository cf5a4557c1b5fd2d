// The chore hooks on night level objects: the start spots they arm, the bar they reset, and
// the return from a chore's close-up to the level.

#include "chapters/night/NC_Baby.h"
#include "chapters/night/NC_UIManager.h"
#include "chapters/night/NightFixture.h"
#include "chapters/night/chores/Cleaning_Progress_Handler.h"
#include "chapters/night/chores/Collider_TriggerEvent.h"
#include "chapters/night/chores/LevelToCleanFloor.h"
#include "chapters/night/chores/LevelToArrangeItems.h"
#include "chapters/night/chores/LevelToCleanMicrowave.h"
#include "chapters/night/chores/StartingObject.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "minigames/arcade/dragsort/EggController.h"

namespace wm::test {
namespace {

using VC = VariableConstants;

class ChoreHooks : public NightFixture {
protected:
    // The bar's image and text are wired by hand because no scene supplies them; the hooks reach
    // the bar through the ui's cleaningProgressHandler.
    void SetUp() override {
        NightFixture::SetUp();
        ui = GameObject::Create("ui")->AddComponent<NC_UIManager>();
        ui->cleaningProgressHandler = GameObject::Create("bar");
        bar = ui->cleaningProgressHandler->AddComponent<Cleaning_Progress_Handler>();
        bar->Fillabe_Image = GameObject::Create("fill")->AddComponent<Image>();
        bar->Progress_Text = GameObject::Create("text")->AddComponent<Text>();
    }
    // Adds to a built night the two objects the return from a chore needs: the first-person camera
    // and the message box. It runs after SetUp, which supplies the refs it fills.
    void Night(int levels, int steps) {
        Build(levels, steps);
        refs->fpsCamera = GameObject::Create("fpsCamera");
        refs->msg_box = GameObject::Create("msgBox");
    }
    template <class Hook>
    Hook* HookOn(int level, const std::string& name) {
        return HookOn<Hook>(Level(level)->gameObject(), name);
    }
    // The close-up's set and camera start hidden, so finding them active later proves that the
    // hook opened them. The "Before" object is left visible, as it would be ahead of the chore.
    template <class Hook>
    Hook* HookOn(GameObject* level, const std::string& name) {
        auto* hook = level->AddComponent<Hook>();
        hook->cleaningObject = GameObject::Create(name + "Set");
        hook->cleaningObject->SetActive(false);
        hook->cleaningCamera = GameObject::Create(name + "Camera");
        hook->cleaningCamera->SetActive(false);
        hook->ovenObject = GameObject::Create(name + "Before");
        return hook;
    }
    // A body of the given name and tag that can enter triggers.
    static Collider* Body(const std::string& name, const std::string& tag) {
        GameObject* o = GameObject::Create(name);
        o->SetTag(tag);
        return o->AddComponent<BoxCollider>();
    }
    static StartingObject* Spot() {
        GameObject* spot = GameObject::Create("spot");
        spot->AddComponent<BoxCollider>()->SetIsTrigger(true);
        return spot->AddComponent<StartingObject>();
    }

    NC_UIManager* ui = nullptr;
    Cleaning_Progress_Handler* bar = nullptr;
};

// Both levels arm the same kind of start spot. Arming replaces the earlier hook, so the order of
// the two OnLevelInit calls decides which chore opens; swapped, the floor would open instead.
TEST_F(ChoreHooks, TheLastArmedHookIsTheOnlyOneTheSharedStartSpotsReach) {
    Night(2, 1);
    auto* floor = HookOn<LevelToCleanFloor>(0, "floor");
    auto* microwave = HookOn<LevelToCleanMicrowave>(1, "microwave");
    StartingObject* spot = Spot();
    floor->OnLevelInit();
    microwave->OnLevelInit();
    // The right tag is not enough: this body is tagged "Player" but named "kid", so the spot stays
    // up and no chore begins.
    spot->OnTriggerEnter(Body("kid", "Player"));
    EXPECT_TRUE(spot->gameObject()->activeSelf()) << "only \"FPS Player\" starts a chore";
    EXPECT_FALSE(VC::IS_CLEANING);
    spot->OnTriggerEnter(Body("FPS Player", "Player"));
    EXPECT_FALSE(spot->gameObject()->activeSelf());
    EXPECT_TRUE(microwave->cleaningObject->activeSelf());
    EXPECT_FALSE(floor->cleaningObject->activeSelf()) << "the earlier level's hook was dropped";
    EXPECT_TRUE(VC::IS_CLEANING);
    EXPECT_EQ(manager->currentSecandaryCamera.get(), microwave->cleaningCamera.get());
}

TEST_F(ChoreHooks, AColliderTriggerEventFiresOnceForItsTagAndStaysArmedForOthers) {
    GameObject* spot = GameObject::Create("spot");
    auto* own = spot->AddComponent<BoxCollider>();
    own->SetIsTrigger(true);
    GameObject* marker = GameObject::Create("marker");
    // The marker is a child of the spot, since the trigger hides its children when it fires.
    marker->transform()->SetParent(spot->transform(), false);
    auto* trigger = spot->AddComponent<Collider_TriggerEvent>();
    int fired = 0;
    trigger->Arm([&] { ++fired; });
    trigger->OnTriggerEnter(Body("box", "Untagged"));
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(own->enabled());
    EXPECT_TRUE(marker->activeSelf());
    trigger->OnTriggerEnter(Body("FPS Player", "Player"));
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(own->enabled());
    EXPECT_FALSE(marker->activeSelf());
    // The handler is called directly, without physics to filter out a disabled collider, so the
    // component itself has to refuse the second entry. Its collider being on is what counts as
    // armed.
    trigger->OnTriggerEnter(Body("FPS Player", "Player"));
    EXPECT_EQ(fired, 1) << "once until its collider is on again";
    own->SetEnabled(true);
    trigger->OnTriggerEnter(Body("FPS Player", "Player"));
    EXPECT_EQ(fired, 2);
}

TEST_F(ChoreHooks, TheBarIsEmptyOneSecondAfterACleaningLevelStarts) {
    // The hooks sit on bare objects with no night built, because resetting the bar takes only the
    // ui from SetUp.
    auto* floor = HookOn<LevelToCleanFloor>(GameObject::Create("floorLevel"), "floor");
    auto* microwave = HookOn<LevelToCleanMicrowave>(GameObject::Create("microwaveLevel"), "microwave");
    for (CleaningHook* hook : {static_cast<CleaningHook*>(floor), static_cast<CleaningHook*>(microwave)}) {
        bar->gameObject()->SetActive(false);  // each chore brings the bar up anew
        bar->gameObject()->SetActive(true);
        bar->Update_Progress(100);
        // The bar moves towards its target over several frames, so it is given two seconds to
        // arrive; a bar that never filled would make the reset check below meaningless.
        Frames(120);
        ASSERT_EQ(bar->last_Value, 100);
        bar->Progress_Text->text = "100%";
        // Sent by name, so the test also covers the hook answering to the message "OnLevelInit".
        hook->gameObject()->SendMessage("OnLevelInit");
        Frames(54);  // 0.9 s
        EXPECT_EQ(bar->last_Value, 100);
        // 54 + 7 = 61 frames, just over one second at 60 frames a second, which brackets the reset
        // between 0.9 s and about 1.02 s.
        Frames(7);
        EXPECT_EQ(bar->last_Value, 0);
        EXPECT_EQ(bar->Current_Value, 0);
        EXPECT_FLOAT_EQ(bar->Fillabe_Image->fillAmount(), 0);
        EXPECT_EQ(bar->Progress_Text->text, "100%") << "the text changes only when the bar next moves";
    }
}

TEST_F(ChoreHooks, FinishingAChoreReturnsToTheFirstPersonAndGoesOnWithTheLevel) {
    struct Case {
        // With two steps, finishing the chore completes step 0 and moves the cursor to 1; with one
        // step, the same call ends the level.
        int steps;
        bool levelEnds;
    } cases[] = {{2, false}, {1, true}};
    for (const Case c : cases) {
        // GoogleTest calls SetUp once per test, so the loop repeats it. The ui, bar and manager
        // pointers then belong to the new night, and Night has to follow to fill its refs.
        SetUp();  // a fresh night for each case
        Night(1, c.steps);
        manager->InitLevel(0, false);
        auto* microwave = HookOn<LevelToCleanMicrowave>(0, "microwave");
        microwave->OnLevelInit();
        // The click swaps the first person for the close-up. OnCleaningFinished has to undo each
        // part of that: both cameras, the manager's secondary camera, the cleaning flag and the
        // bar.
        microwave->OnMicrowaveClicked();
        EXPECT_FALSE(refs->fpsCamera->activeSelf());
        EXPECT_TRUE(microwave->cleaningCamera->activeSelf());
        microwave->OnCleaningFinished();
        EXPECT_TRUE(refs->fpsCamera->activeSelf()) << c.steps << " steps";
        EXPECT_FALSE(microwave->cleaningCamera->activeSelf()) << c.steps << " steps";
        EXPECT_EQ(manager->currentSecandaryCamera, nullptr);
        EXPECT_FALSE(VC::IS_CLEANING);
        EXPECT_FALSE(ui->cleaningProgressHandler->activeSelf());
        EXPECT_EQ(manager->is_current_level_completed, c.levelEnds) << c.steps << " steps";
        if (!c.levelEnds) EXPECT_EQ(NC_LevelManager::current_level_instruction, 1);
    }
}

TEST_F(ChoreHooks, EveryHookStartsItsLevelWithTheBabyQuiet) {
    // The paths come first because the animator controller is loaded from the shipped data, and
    // without it there would be no isCrying to read.
    Application::SetPaths(".", WENDMOOR_SOURCE_DIR);
    Night(3, 1);
    GameObject* o = GameObject::Create("Baby");
    auto* animator = o->AddComponent<Animator>();
    animator->SetController(AnimatorController::Load("baby"));
    auto* baby = o->AddComponent<NC_Baby>();
    baby->babyAnimator = animator;
    refs->baby = o;
    // The starts are kept as lambdas so that each hook is added only in its turn, on a level of
    // its own, after the baby has been set crying.
    const std::vector<std::pair<const char*, std::function<void()>>> starts = {
        {"floor", [&] { HookOn<LevelToCleanFloor>(0, "floor")->OnLevelInit(); }},
        {"microwave", [&] { HookOn<LevelToCleanMicrowave>(1, "microwave")->OnLevelInit(); }},
        {"sort game", [&] { Level(2)->gameObject()->AddComponent<LevelToArrangeItems>()->OnLevelInit(); }},
    };
    for (const auto& [what, start] : starts) {
        // Both the animation and the flag are raised again before each start; otherwise the first
        // hook's quieting would let the later ones pass without doing anything.
        baby->SetBabyCryAnim(true);
        refs->is_start_baby_cry = true;
        start();
        EXPECT_FALSE(animator->GetBool("isCrying")) << what;
        EXPECT_FALSE(refs->is_start_baby_cry) << what;
    }
}

TEST_F(ChoreHooks, TheSortGameOpensAtItsSpotAndItsWinEndsTheLevelOnce) {
    Night(1, 1);
    manager->InitLevel(0, false);
    GameObject* spot = GameObject::Create("sort spot");
    spot->AddComponent<BoxCollider>()->SetIsTrigger(true);
    spot->AddComponent<Collider_TriggerEvent>();
    // Hidden here so that the later check proves it was the hook that brought the spot up.
    spot->SetActive(false);
    refs->mgTargetObj = spot;
    GameObject* game = GameObject::Create("sort game");
    game->SetActive(false);
    auto* controller = game->AddComponent<EggController>();
    controller->interactableCam = GameObject::Create("game camera");
    GameObject* level = Level(0)->gameObject();
    // The level stays inactive while the hook's fields are filled. Switching it on then lets the
    // hook set itself up with them, and no OnLevelInit call is needed.
    level->SetActive(false);
    auto* hook = level->AddComponent<LevelToArrangeItems>();
    hook->miniGame_ObjParent = game;
    hook->luguageCam = controller->interactableCam;
    level->SetActive(true);
    EXPECT_EQ(NC_LevelManager::currentMiniGameObject.get(), game) << "the pieces find their controller";
    EXPECT_TRUE(spot->activeSelf());

    spot->GetComponent<Collider_TriggerEvent>()->OnTriggerEnter(Body("FPS Player", "Player"));
    EXPECT_TRUE(game->activeSelf());
    EXPECT_FALSE(refs->fpsCamera->activeSelf()) << "the game's view replaces the first person";
    EXPECT_EQ(manager->currentSecandaryCamera.get(), hook->luguageCam.get());

    int told = 0;
    // The callback is copied before it is replaced, so the counter can wrap it and still run the
    // real win. This has to wait until the spot has been entered, when the assertion expects it to
    // be set.
    const auto win = controller->OnCompleteEvent;
    ASSERT_TRUE(win);
    controller->OnCompleteEvent = [&] {
        ++told;
        win();
    };
    controller->onlyEgg = true;  // a crate without slots is full at once
    controller->CheckDone();
    // A second check on a full crate must not start a second win; the count below has to stay at
    // 1.
    controller->CheckDone();
    // After 60 frames, one second, the win must not have been told yet; after 120 frames it must
    // have been told exactly once.
    Frames(60);
    EXPECT_EQ(told, 0) << "the lid closes first";
    Frames(60);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(manager->is_current_level_completed);
    EXPECT_FALSE(controller->interactableCam->activeSelf()) << "the game's camera is off after the win";
    EXPECT_TRUE(refs->msg_box->activeSelf());
}

}  // namespace
}  // namespace wm::test
