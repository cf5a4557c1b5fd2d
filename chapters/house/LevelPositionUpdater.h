#pragma once
// Puts level objects where the renovated house wants them, or where the old house had
// them when no rooms manager is in the scene, 1 s after it is enabled.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class LevelPositionUpdater : public wm::MonoBehaviour {
    WM_COMPONENT(LevelPositionUpdater, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void OnEnable() override { Invoke("UpdatePositions", 1); }
    void UpdatePositions();

    std::vector<wm::Ref<wm::GameObject>> targets;
    std::vector<wm::Ref<wm::Transform>> oldValues, newValues;  // parallel to targets
};
