#pragma once
// The first level's control tutorial: a step counter and the hint objects it shows and
// hides, one step per call of PlayTutorial.

#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace wm {
class GameObject;
}

class TutorialManager : public Singleton<TutorialManager> {
    WM_COMPONENT(TutorialManager, Singleton<TutorialManager>)
public:
    static constexpr int kSteps = 7;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    int Tutorial_Counter = 0;
    wm::Ref<wm::GameObject> LED_OutLine_0, LED_OutLine_1;
    wm::Ref<wm::GameObject> Tutorial_Trigger, Tutorial_JoyStick, Tutorial_MoveAround, Tutorial_ActionButton;
    wm::Ref<wm::GameObject> DragField, joypanel, tasklist;
    bool hasActionButtonShown = false;

    // Runs the step the counter names and moves the counter on.
    void PlayTutorial();
    // The joystick hint again; a one-shot hint (1) goes at the first press.
    void ShowJoyStickTutorial(int isSingle);
    // Opens the tutorial before its first step: the walk hint and its trigger.
    void OpenTutorial();
};
