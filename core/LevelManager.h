#pragma once
// The per-scene holder of a chapter's levels and the static cursor of the current step.

#include <vector>

#include "core/Level.h"
#include "core/LevelRef.h"
#include "core/MapPosition.h"
#include "engine/core/MonoBehaviour.h"

class LevelManager : public wm::MonoBehaviour {
    WM_COMPONENT(LevelManager, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    std::vector<Level> levels_data;
    std::vector<MapPosition> mapPositions;
    std::vector<wm::Ref<wm::GameObject>> LevelMainObjectList;
    std::vector<LevelRef> levelSelectiveIds;
    static inline int current_level_instruction = 0;

    void OnLevelStart() {}
    void OnLevelComplete() {}
    void OnLevelFailed() {}
    void OnLevelPause() {}
    void OnLevelResume() {}

    // Moves the cursor on, then has the house marker follow when the house is running.
    static void OnInstructionComplete();
    static void Reset() { current_level_instruction = 0; }
};
