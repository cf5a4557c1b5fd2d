#pragma once
// The low-memory house's control tutorial: four steps on the first level while "control_t" is
// 0 (walk, look around, use, then play), one per call; calls after the last change nothing.

#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace wm {
class GameObject;
}

namespace led {

class TutorialManagerLED : public Singleton<TutorialManagerLED> {
    WM_COMPONENT_NAMED(TutorialManagerLED, Singleton<TutorialManagerLED>, "TutorialManagerLED")
public:
    static constexpr int kSteps = 4;
    static constexpr int kUseStep = 2;  // the use button's hint, alone on screen
    static constexpr const char* kDoneKey = "control_t";

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    // Runs the step the counter names and moves the counter on.
    void PlayTutorial();

    int Tutorial_Counter = 0;
    wm::Ref<wm::GameObject> Tutorial_Trigger, Tutorial_JoyStick, Tutorial_MoveAround, Tutorial_ActionButton;
    wm::Ref<wm::GameObject> LED_OutLine_0, LED_OutLine_1, joypanel, DragField;
    bool hasActionButtonShown = false;

private:
    void Finish();
};

}  // namespace led
