/*
 * Runs the vacuuming chore in three stages. Step_00_InitializeLevel freezes the cleaner, hooks the
 * progress bar and waits for the joystick's first touch. Done_Tapping_OnThe_Screen then frees the
 * cleaner and turns the suction mouth on, and Step_013_Done_Pressing shows the celebration, hides
 * the bar and calls back. Both later stages are reached through shared event lists, which are
 * emptied before this chore adds its own listener.
 */
#include "chapters/night/chores/C_02_L_15_FloorCleaning.h"

#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/night/NC_UIManager.h"
#include "chapters/night/chores/Cleaning_Progress_Handler.h"
#include "chapters/night/chores/FloatingJoystickHint.h"
#include "chapters/night/chores/Vaccum_Cleaner.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/physics/Collider.h"

WM_REGISTER_COMPONENT(C_02_L_15_FloorCleaning)

namespace {
using VC = VariableConstants;

// Gives null when the manager, the joystick object or its component is absent; callers then skip
// the touch hook.
FloatingJoystickHint* SceneJoystick() {
    auto* refs = NC_ReferenceManager::Instance();
    return refs && refs->Floating_JoyStick ? refs->Floating_JoyStick->GetComponent<FloatingJoystickHint>() : nullptr;
}
}  // namespace

void C_02_L_15_FloorCleaning::BindMethods(wm::MethodTable& t) {
    t.Add("Done_Tapping_OnThe_Screen", &C_02_L_15_FloorCleaning::Done_Tapping_OnThe_Screen);
    t.Add("Step_013_Done_Pressing", &C_02_L_15_FloorCleaning::Step_013_Done_Pressing);
}

void C_02_L_15_FloorCleaning::visit(wm::FieldVisitor& v) {
    v.field("_Vaccum_Cleaner", _Vaccum_Cleaner);
    v.field("Vaccum_Suction_Collider", Vaccum_Suction_Collider);
    v.field("Complete_Particles", Complete_Particles);
    v.field("_UI_Handler", _UI_Handler);
}

// Step_00_InitializeLevel leaves the mouth alone, so this is what keeps dirt from being caught
// before the first touch.
void C_02_L_15_FloorCleaning::Start() { SetMouth(false); }

void C_02_L_15_FloorCleaning::SetFrozen(bool frozen) {
    // A kinematic body ignores forces, so physics cannot push the cleaner while it waits.
    if (_Vaccum_Cleaner && _Vaccum_Cleaner->Vaccum_Cleaner_Obj) _Vaccum_Cleaner->Vaccum_Cleaner_Obj->isKinematic = frozen;
}

void C_02_L_15_FloorCleaning::SetMouth(bool on) {
    if (Vaccum_Suction_Collider)
        if (auto* c = Vaccum_Suction_Collider->GetComponent<wm::Collider>()) c->SetEnabled(on);
}

void C_02_L_15_FloorCleaning::Step_00_InitializeLevel(std::function<void()> onComplete) {
    completeAction = std::move(onComplete);
    VC::Ono_Time_loop_Tutorial = true;
    VC::Is_Cleaning = false;
    SetFrozen(true);
    if (auto* bar = Cleaning_Progress_Handler::OfScene()) {
        // The listener captures this component, so it must outlive its place in the bar's event.
        bar->Progress_Complete_Event.RemoveAllListeners();
        bar->Progress_Complete_Event.AddListener([this] { Step_013_Done_Pressing(); });
    }
    if (auto* ui = NC_UIManager::Instance()) ui->Activate_Loop_Tutorial(true, VC::Time_To_Wait_For_Loop_Tutorial);
    // The canvas manager lowers the waiting flag until its delay ends; the first touch is awaited from now.
    VC::Ono_Time_loop_Tutorial = true;
    if (auto* refs = NC_ReferenceManager::Instance()) SetShown(refs->Floating_JoyStick, true);
    // The joystick is shown first, then listened to; without its component the cleaner stays
    // frozen until another call frees it.
    if (auto* stick = SceneJoystick()) {
        stick->JoyStick_Touched_Event.RemoveAllListeners();
        stick->JoyStick_Touched_Event.AddListener([this] { Done_Tapping_OnThe_Screen(); });
    }
}

void C_02_L_15_FloorCleaning::Done_Tapping_OnThe_Screen() {
    SetFrozen(false);
    SetMouth(true);
    // Only the first touch matters, so later ones must not repeat this step.
    if (auto* stick = SceneJoystick()) stick->JoyStick_Touched_Event.RemoveAllListeners();
}

void C_02_L_15_FloorCleaning::Step_013_Done_Pressing() {
    // Also callable by name, so the cleaner is freed here even if no touch came before.
    SetFrozen(false);
    SetShown(Complete_Particles, true);
    if (_UI_Handler) SetShown(_UI_Handler->cleaningProgressHandler, false);
    if (completeAction) completeAction();
}
