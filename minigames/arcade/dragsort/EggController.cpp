/*
 * Runs a game that is won by filling a list of slots. The slots' CheckObjectFlag components hold
 * the state: Glowing lights the free ones, and CheckDone asks IsAllEggsPlaced whether each flag
 * holds an egg. Once that is so, the mode switched on in the scene starts its coroutine, which
 * waits, calls OnCompleteEvent and hides the game's camera. Start only logs a faulty set-up; the
 * game runs on regardless.
 */
#include "minigames/arcade/dragsort/EggController.h"

#include "chapters/night/NC_LevelManager.h"
#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/arcade/dragsort/CheckObjectFlag.h"
#include "minigames/arcade/dragsort/DragEggs.h"
#include "minigames/arcade/dragsort/ExampleClass.h"

WM_REGISTER_COMPONENT(EggController)

EggController* EggController::Current() {
    // Null when no minigame object is set and also when the one set has no EggController, so
    // callers have to check.
    wm::GameObject* root = NC_LevelManager::currentMiniGameObject.get();
    return root ? root->GetComponent<EggController>() : nullptr;
}

void EggController::visit(wm::FieldVisitor& v) {
    v.field("emptyPlaces", emptyPlaces);
    v.field("interactableObjects", interactableObjects);
    v.field("glowUp", glowUp);
    v.field("winCounter", winCounter);
    v.field("currentCounter", currentCounter);
    v.field("brokenAlso", brokenAlso);
    v.field("onlyEgg", onlyEgg);
    v.field("potatoInstance", potatoInstance);
    v.field("tomatoInstance", tomatoInstance);
    v.field("eggCrateLid", eggCrateLid);
    v.field("interactableCam", interactableCam);
    v.field("showHelp", showHelp);
    v.field("helpingHand", helpingHand);
    v.field("helpingHandStartPoint", helpingHandStartPoint);
    v.field("helpingHandEndPoint", helpingHandEndPoint);
    v.field("exampleClass", exampleClass);
}

void EggController::Awake() {
    // The hand is optional: with help off or an end point missing, nothing is shown. Both ends are
    // handed over before StartTutorial, which turns their positions into screen points at once.
    if (!showHelp || !exampleClass || !helpingHandStartPoint || !helpingHandEndPoint) return;
    exampleClass->startPos = helpingHandStartPoint;
    exampleClass->targetPos = helpingHandEndPoint;
    SetShown(helpingHand, true);
    exampleClass->StartTutorial();
}

void EggController::Start() {
    EggCrateAnimator = GetComponent<wm::Animator>();
    if (const std::string fault = SceneFault(); !fault.empty()) wm::Log::Error("The egg crate " + fault);
}

// Returns the first fault found, worded to follow "The egg crate" in Start's log line. Slots
// already filled are allowed but give no room: 12 slots with 2 filled leave 10, so 11 items are a
// fault and 10 are not.
std::string EggController::SceneFault() const {
    int free = 0;
    for (const auto& slot : emptyPlaces) {
        auto* flag = slot ? slot->GetComponent<CheckObjectFlag>() : nullptr;
        if (!flag || !slot->CompareTag("empty")) return "has a slot without its flag or its tag \"empty\"";
        free += flag->empty ? 1 : 0;
    }
    for (const auto& item : interactableObjects)
        if (!item || !item->CompareTag("egg") || !item->GetComponent<DragEggs>())
            return "has an item that is not a draggable \"egg\"";
    if (free < static_cast<int>(interactableObjects.size())) return "has fewer free slots than items";
    return "";
}

// Reads glowUp, so that has to be set before the call; with it false, the highlights of all slots
// go off.
void EggController::Glowing() {
    for (const auto& slot : emptyPlaces) {
        auto* flag = slot ? slot->GetComponent<CheckObjectFlag>() : nullptr;
        if (auto* highlight = slot ? slot->GetComponent<wm::MeshRenderer>() : nullptr)
            highlight->SetEnabled(flag && flag->empty && glowUp);
    }
}

// Goes by the egg in each flag, not by its empty mark. One missing slot or flag counts as unfilled
// and holds back the finish; a list without slots counts as filled.
bool EggController::IsAllEggsPlaced() const {
    for (const auto& slot : emptyPlaces) {
        auto* flag = slot ? slot->GetComponent<CheckObjectFlag>() : nullptr;
        if (!flag || !flag->egg) return false;
    }
    return true;
}

void EggController::CheckDone() {
    const bool placed = IsAllEggsPlaced();
    if (onlyEgg && placed) {
        // Cleared before the coroutine starts, so a later call with the crate still full can't
        // start this finish again.
        onlyEgg = false;
        wm::Log::Info("Finished");
        StartCoroutine(YouWon());
    }
    // With winCounter 3 and currentCounter 2 a full crate doesn't finish yet; the flag stays set
    // for the next call.
    if (brokenAlso && placed && currentCounter >= winCounter) {
        brokenAlso = false;
        wm::Log::Info("Finished");
        StartCoroutine(YouWon());
    }
    if (potatoInstance) wm::Log::Info("InPotato");
    if (potatoInstance && placed) {
        potatoInstance = false;
        StartCoroutine(SuccessfulPotato());
    }
    if (tomatoInstance && placed) {
        tomatoInstance = false;
        StartCoroutine(SuccessfulTomato());
    }
}

// The colliders go off first, so pointer rays stop hitting the items during the finish. From the
// start, the animator runs at 0.5 s, the items vanish at 1.0 s and the host hears at 1.8 s.
wm::Coroutine EggController::YouWon() {
    for (const auto& item : interactableObjects)
        if (auto* box = item ? item->GetComponent<wm::BoxCollider>() : nullptr) box->SetEnabled(false);
    co_await wm::WaitForSeconds{kLockDelay};
    if (eggCrateLid) eggCrateLid->SetLayer(kCleaningLayer);
    if (EggCrateAnimator) EggCrateAnimator->SetEnabled(true);
    co_await wm::WaitForSeconds{kLidDelay};
    for (const auto& item : interactableObjects) SetShown(item, false);
    co_await wm::WaitForSeconds{kHideDelay};
    co_await wm::WaitForSeconds{kTellDelay};
    if (OnCompleteEvent) OnCompleteEvent();
    SetShown(interactableCam, false);
}

wm::Coroutine EggController::SuccessfulPotato() {
    co_await wm::WaitForSeconds{kPotatoDelay};
    wm::Log::Info("Finished Potato");
    Finish();
}

wm::Coroutine EggController::SuccessfulTomato() {
    // The potato's wait is added to the tomato's own, 1.2 s in all.
    co_await wm::WaitForSeconds{kTomatoDelay};
    co_await wm::WaitForSeconds{kPotatoDelay};
    wm::Log::Info("Finished Tomato");
    Finish();
}

// The tray's finishes switch the camera off before the host hears.
void EggController::Finish() {
    SetShown(interactableCam, false);
    if (OnCompleteEvent) OnCompleteEvent();
}
