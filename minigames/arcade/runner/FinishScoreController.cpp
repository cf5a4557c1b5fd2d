/*
 * Gathers the world positions of the finish's children into a static list, which the finish line
 * reads when crossed.
 */
#include "minigames/arcade/runner/FinishScoreController.h"

#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(FinishScoreController)

namespace {
const bool reset [[maybe_unused]] =
    wm::StaticReset::Add("FinishScoreController", [] { FinishScoreController::FinishScorePointList.clear(); });
}

void FinishScoreController::Awake() {
    // The list is shared and outlives a single finish, so old points must go first.
    FinishScorePointList.clear();
    const auto& children = transform()->children();
    // Five children give three points, from indices 2, 3 and 4.
    for (size_t i = kFirstPointChild; i < children.size(); ++i) FinishScorePointList.push_back(children[i]->position());
}

}  // namespace RunnerGame
