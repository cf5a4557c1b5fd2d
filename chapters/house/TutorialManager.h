#pragma once
// The house's control tutorial, as far as the house controller calls it today: its screens,
// its step counter and whether the action button has been shown.

#include "core/Singleton.h"
#include "engine/core/Ref.h"

class TutorialManager : public Singleton<TutorialManager> {
    WM_COMPONENT(TutorialManager, Singleton<TutorialManager>)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> joypanel, DragField, Tutorial_JoyStick, Tutorial_Trigger;
    bool hasActionButtonShown = false;
    int Tutorial_Counter = 0;  // the steps done

    // Moves the tutorial on by one step.
    void PlayTutorial() { ++Tutorial_Counter; }
};
