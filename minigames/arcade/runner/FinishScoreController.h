#pragma once
// The finish object: its children from the third on are the points the runner walks to.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"

namespace RunnerGame {

class FinishScoreController : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(FinishScoreController, wm::MonoBehaviour, "RunnerGame.FinishScoreController")
public:
    static inline std::vector<glm::vec3> FinishScorePointList;  // refilled by every finish made
    static constexpr int kFirstPointChild = 2;

    void Awake() override;
};

}  // namespace RunnerGame
