// The neutral state every level starts from. The full reset of the house's objects comes
// with the level set-ups; until then only the flags of one level are put back.

#include "chapters/house/ReferenceManager.h"

void ReferenceManager::ResetAllObjects() {
    is_current_level_completed = false;
    isGameOvered = false;
    is_start_baby_cry = is_start_wm_sound = isHealthLevel = is_picking_baby_pram = false;
    isMilkAdded = false;
    BabyItem = nullptr;
}
