/*
 * Steps the player through the controls by switching groups of hint objects on and off. Each
 * PlayTutorial call applies the step in Tutorial_Counter and moves on by one, and the fourth also
 * calls Finish, which records completion and starts the clock.
 */
#include "lowmem/TutorialManagerLED.h"

#include <initializer_list>
#include <utility>

#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "lowmem/CountDownTimerLED.h"
#include "lowmem/ReferenceManagerLED.h"

namespace led {

WM_REGISTER_COMPONENT(TutorialManagerLED)

namespace {
using Obj = wm::Ref<wm::GameObject>;

// Hiding comes first, so an object named in both lists ends up shown. The lists hold pointers to
// spare copying the refs.
void Show(std::initializer_list<const Obj*> shown, std::initializer_list<const Obj*> hidden) {
    for (const Obj* o : hidden) SetShown(*o, false);
    for (const Obj* o : shown) SetShown(*o, true);
}
}  // namespace

void TutorialManagerLED::BindMethods(wm::MethodTable& t) { t.Add("PlayTutorial", &TutorialManagerLED::PlayTutorial); }

void TutorialManagerLED::visit(wm::FieldVisitor& v) {
    // The first entry spells out std::pair to fix the type that the other braces convert to.
    // Tutorial_Counter is not listed, so a new instance begins at step 0.
    for (auto [name, ref] : {std::pair{"Tutorial_Trigger", &Tutorial_Trigger}, {"Tutorial_JoyStick", &Tutorial_JoyStick},
                             {"Tutorial_MoveAround", &Tutorial_MoveAround},
                             {"Tutorial_ActionButton", &Tutorial_ActionButton}, {"LED_OutLine_0", &LED_OutLine_0},
                             {"LED_OutLine_1", &LED_OutLine_1}, {"joypanel", &joypanel}, {"DragField", &DragField}})
        v.field(name, *ref);
}

void TutorialManagerLED::PlayTutorial() {
    switch (Tutorial_Counter) {
        case 0:
            Show({&Tutorial_Trigger, &joypanel, &Tutorial_JoyStick}, {&DragField, &LED_OutLine_0, &LED_OutLine_1});
            break;
        case 1:
            Show({&LED_OutLine_0, &LED_OutLine_1, &DragField, &Tutorial_MoveAround}, {&Tutorial_JoyStick});
            break;
        case 2:
            // Tutorial_Trigger is in neither list here: it stays on from step 0 until step 3 hides
            // it.
            Show({&Tutorial_ActionButton}, {&joypanel, &DragField, &Tutorial_JoyStick, &Tutorial_MoveAround});
            break;
        case 3:
            Show({&joypanel, &DragField, &LED_OutLine_1}, {&Tutorial_JoyStick, &Tutorial_MoveAround,
                                                         &Tutorial_ActionButton, &Tutorial_Trigger, &LED_OutLine_0});
            Finish();
            break;
        // Returning before the increment leaves the counter at 4, so Finish cannot run a second
        // time from here.
        default: return;  // done: later calls change nothing
    }
    ++Tutorial_Counter;
}

// The tutorial is done for good, and the first level's clock runs from where it stood.
void TutorialManagerLED::Finish() {
    // Despite the name, 1 means the tutorial is done, as it does for the saved key. The house gets
    // the value for the running game, and the preference keeps it for later ones.
    if (auto* house = ReferenceManagerLED::Instance()) house->has_to_show_tutorial = 1;
    wm::PlayerPrefs::SetInt(kDoneKey, 1);
    if (auto* timer = CountDownTimerLED::Instance()) timer->PlayTimer();
    wm::Log::Info("Tutorial_Completed");
}

}  // namespace led
