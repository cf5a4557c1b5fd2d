#pragma once
// The wiping level's hook: at the level's start it sets the kitchen back and arms the start
// spot; walked into, it brings up the microwave's close-up and starts the wiping.

#include "chapters/night/chores/CleaningHook.h"

class LevelToCleanMicrowave : public CleaningHook {
    WM_COMPONENT(LevelToCleanMicrowave, CleaningHook)
public:
    static constexpr float kHideAgain = 0.03f;
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    Obj ovenDummy;

    void OnLevelInit();
    void OnMicrowaveClicked() override;
    void HideOBj();
    void OnCleaningFinished() { FinishChore(); }
};
