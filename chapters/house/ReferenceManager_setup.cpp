// The staging of each house level type and the level props. The full set-ups come with
// the level set-ups; until then a level starts from its props as the scene holds them.

#include "chapters/house/ReferenceManager.h"
#include "core/LevelManager.h"

void ReferenceManager::SetupLevelByType(int) {}

void ReferenceManager::SetupInstructionListExtras(int) {}

void ReferenceManager::HideLevelObjects(int type) {
    auto* levels = Levels();
    if (!levels || type < 0 || type >= static_cast<int>(levels->LevelMainObjectList.size())) return;
    if (auto& props = levels->LevelMainObjectList[static_cast<size_t>(type)]) props->SetActive(false);
}
