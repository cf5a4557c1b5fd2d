/*
 * Draws a level button as locked or open and reports the chosen level; the mark it compares with
 * comes from the first chapter controller that exists.
 */
#include "chapters/shopping/LevelItem_Shoping.h"

#include <optional>

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

WM_REGISTER_COMPONENT(LevelItem_Shoping)

namespace {
// The completed-level mark of the running chapter, in the order the buttons ask.
std::optional<int> CompletedMark() {
    if (auto* shopping = ReferenceManager_Shoping::Instance()) return shopping->MaxCompletedLevel;
    if (ReferenceManager_Hospital::Instance()) return ReferenceManager_Hospital::MaxCompletedLevel;
    if (NC_ReferenceManager::Instance()) return NC_LevelManager::max_completed_level;
    return std::nullopt;
}
}  // namespace

void LevelItem_Shoping::BindMethods(wm::MethodTable& t) {
    t.Add("OnLevelSelected", &LevelItem_Shoping::OnLevelSelected);
}

void LevelItem_Shoping::visit(wm::FieldVisitor& v) {
    v.field("levelNo", levelNo);
    v.field("lockedImage", lockedImage);
    v.field("unlockedImage", unlockedImage);
}

void LevelItem_Shoping::OnEnable() {
    const std::optional<int> mark = CompletedMark();
    // With no chapter running the picture stays as it was.
    if (!mark) return;
    // A level equal to the mark is open: with mark 3, level 3 is open and level 4 is locked.
    if (auto* picture = gameObject()->GetComponent<wm::Image>()) picture->sprite = *mark < levelNo ? lockedImage : unlockedImage;
}

void LevelItem_Shoping::OnLevelSelected() {
    // Stored before the event is raised, so listeners can already read the new choice.
    VariableConstants::current_level_id = levelNo;
    OnlevelSelect.Raise();
}
