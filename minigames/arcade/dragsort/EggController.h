#pragma once
// The egg crate: items dragged one by one into the free slots of a crate or tray, seen through
// the game's own camera; once every slot holds one the game plays its finish and tells its host.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

class ExampleClass;
namespace wm {
class Animator;
}

class EggController : public wm::MonoBehaviour {
    WM_COMPONENT(EggController, wm::MonoBehaviour)
public:
    // The layer the closed lid goes on.
    static constexpr int kCleaningLayer = 29;
    static constexpr float kLockDelay = 0.5f, kLidDelay = 0.5f, kHideDelay = 0.7f, kTellDelay = 0.1f;
    static constexpr float kPotatoDelay = 0.2f, kTomatoDelay = 1.0f;

    // The game the running night level hosts, which its items and slots report to.
    static EggController* Current();

    void visit(wm::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    std::vector<wm::Ref<wm::GameObject>> emptyPlaces;
    std::vector<wm::Ref<wm::GameObject>> interactableObjects;
    bool glowUp = false;
    int winCounter = 0, currentCounter = 0;
    bool brokenAlso = false, onlyEgg = false, potatoInstance = false, tomatoInstance = false;
    wm::Ref<wm::GameObject> eggCrateLid;
    wm::Ref<wm::Animator> EggCrateAnimator;
    wm::Ref<wm::GameObject> interactableCam;
    bool showHelp = false;
    wm::Ref<wm::GameObject> helpingHand, helpingHandStartPoint, helpingHandEndPoint;
    wm::Ref<ExampleClass> exampleClass;
    bool mouseUp = true;  // no item is being dragged
    bool reached = false;  // the last glide has ended
    std::function<void()> OnCompleteEvent;

    void OnLevelComplete(std::function<void()> action) { OnCompleteEvent = std::move(action); }
    // Free slots light up while an item is dragged.
    void Glowing();
    // Starts the finish of the game's mode once every slot is filled.
    void CheckDone();
    bool IsAllEggsPlaced() const;
    // What in the scene's set-up keeps the crate from being filled; empty when nothing does.
    std::string SceneFault() const;

private:
    wm::Coroutine YouWon();
    wm::Coroutine SuccessfulPotato();
    wm::Coroutine SuccessfulTomato();
    void Finish();
};
