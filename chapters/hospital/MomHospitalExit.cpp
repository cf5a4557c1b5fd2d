/*
 * Ticks the current checklist row and remembers it, so walking through again does nothing while
 * that row stays ticked.
 */
#include "chapters/hospital/MomHospitalExit.h"

#include "frontend/TaskListManager.h"

WM_REGISTER_COMPONENT(MomHospitalExit)

void MomHospitalExit::OnMotherEnter(ReferenceManager_Hospital&) {
    TaskListManager* list = TaskListManager::Instance();
    if (!list) return;
    if (tickedRow_ >= 0 && list->IsTicked(tickedRow_)) return;  // this level's tick is done
    const int row = list->testIndex;
    // With three tasks, rows 0 to 2 pass and 3 is refused.
    if (row < 0 || row >= list->maxActiveTaskCount) return;
    list->SetTaskCompletedIncrementedly();
    tickedRow_ = row;
}
