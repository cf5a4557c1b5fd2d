/*
 * Exposes the scene's level lists to the field visitor and advances the step cursor, which is
 * static and so shared by every instance.
 */
#include "core/LevelManager.h"

#include "core/RunningChapter.h"
#include "engine/core/StaticReset.h"

WM_REGISTER_COMPONENT(LevelManager)

namespace {
const bool registered [[maybe_unused]] = wm::StaticReset::Add("LevelManager", [] { LevelManager::Reset(); });
}

void LevelManager::visit(wm::FieldVisitor& v) {
    v.field("levels_data", levels_data);
    v.field("mapPositions", mapPositions);
    v.field("LevelMainObjectList", LevelMainObjectList);
    v.field("levelSelectiveIds", levelSelectiveIds);
}

void LevelManager::OnInstructionComplete() {
    // The cursor moves before the marker is refreshed, so SetMapPoint runs with the new step
    // already current.
    ++current_level_instruction;
    RunningChapter::SetMapPoint();
}
