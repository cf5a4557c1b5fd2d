/*
 * Hides washingMachineObject on a click; the level start and completion methods are registered by
 * name too, but their empty bodies make such calls harmless no-ops.
 */
#include "chapters/night/chores/LevelToCleanWashinMachine.h"

#include "core/SetShown.h"

WM_REGISTER_COMPONENT(LevelToCleanWashinMachine)

void LevelToCleanWashinMachine::BindMethods(wm::MethodTable& t) {
    t.Add("OnLevelInit", &LevelToCleanWashinMachine::OnLevelInit);
    t.Add("OnWashingMachineClicked", &LevelToCleanWashinMachine::OnWashingMachineClicked);
    t.Add("OnLevelcompleted", &LevelToCleanWashinMachine::OnLevelcompleted);
}

void LevelToCleanWashinMachine::OnWashingMachineClicked() { SetShown(washingMachineObject, false); }
