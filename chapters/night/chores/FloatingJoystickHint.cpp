/*
 * Shows the cleaning hint image at start and reacts to presses on the joystick that sits on the
 * same object. A press made while the shared tutorial flag is set clears the flag, marks cleaning
 * as begun and raises the event; later presses only hide the image until the flag is set again.
 * The progress bar then decides whether the loop tutorial is scheduled anew or turned off.
 */
#include "chapters/night/chores/FloatingJoystickHint.h"

#include <cmath>

#include "chapters/night/NC_UIManager.h"
#include "chapters/night/chores/Cleaning_Progress_Handler.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"

WM_REGISTER_COMPONENT(FloatingJoystickHint)

namespace {
using VC = VariableConstants;

void ShowHint(bool shown) {
    if (auto* ui = NC_UIManager::Instance()) SetShown(ui->cleaning_tutorial_Image, shown);
}
}  // namespace

void FloatingJoystickHint::visit(wm::FieldVisitor& v) { v.field("JoyStick_Touched_Event", JoyStick_Touched_Event); }

void FloatingJoystickHint::Awake() {
    stick_ = GetComponent<wm::OnScreenJoystick>();
    if (stick_) stick_->onPointerDown.AddListener([this] { OnTouchDown(); });
}

void FloatingJoystickHint::Start() {
    if (stick_ && stick_->background) stick_->background->gameObject()->SetActive(false);
    ShowHint(true);
}

void FloatingJoystickHint::OnTouchDown() {
    if (VC::Ono_Time_loop_Tutorial) {
        VC::Ono_Time_loop_Tutorial = false;
        VC::Is_Cleaning = true;
        ShowHint(false);
        JoyStick_Touched_Event.Invoke();
        auto* bar = Cleaning_Progress_Handler::OfScene();
        auto* ui = NC_UIManager::Instance();
        const float shown = bar ? bar->Current_Value : 0;
        if (ui && shown < kHintUntil) {
            ui->Activate_Loop_Tutorial(true, VC::Time_To_Wait_For_Loop_Tutorial);
            // With the bar at 37.8 the limit becomes 37 + 10 = 47. A missing bar counts as 0 and
            // gives 10.
            VC::Ono_Time_loop_Tutorial_Progress_limit = static_cast<int>(std::trunc(shown)) + kHintMargin;
        } else if (ui) {
            ui->Activate_Loop_Tutorial(false, 0);
        }
    }
    ShowHint(false);
}
