#pragma once
// What the floor and microwave hooks share: the chore's objects and camera, the level-start
// steps that arm the scene's start spots, the bar's reset and the return from the chore.

#include <functional>

#include "engine/core/MonoBehaviour.h"

class CleaningHook : public wm::MonoBehaviour {
    WM_COMPONENT(CleaningHook, wm::MonoBehaviour)
public:
    using Obj = wm::Ref<wm::GameObject>;
    static constexpr float kResetDelay = 1;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    Obj ovenObject, cleaningObject, cleaningCamera;

    void ResetProgress();
    virtual void OnMicrowaveClicked() = 0;
    // The mini-map's pointer, hidden while a chore's view is up.
    static void ShowMiniMapPointer(bool shown);
    // The start every chore hook makes: the player's body on, the baby quiet, and the scene's
    // start spots armed with `onSpot` alone.
    static void ArmLevelStart(std::function<void()> onSpot);
    // A mini-game's level told done from the scene: the step ends, the bar goes, the text shows.
    static void FinishMiniGame();

protected:
    // The level's start, as every cleaning hook makes it.
    void StartLevel();
    // The chore's view gives way to the first person, and the level goes on.
    void FinishChore();
    void ShowChoreView();
};
