#pragma once
// The vacuuming level's hook: at the level's start it arms the start spot; walked into, it
// brings up the chore's camera and starts the vacuum; done, it hands the level back.

#include "chapters/night/chores/CleaningHook.h"

class LevelToCleanFloor : public CleaningHook {
    WM_COMPONENT(LevelToCleanFloor, CleaningHook)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    Obj dummyObjects;

    void OnLevelInit();
    void OnMicrowaveClicked() override;
    void OnCleaningFinished();
};
