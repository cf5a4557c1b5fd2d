#pragma once
// A flying coin icon: each time it is shown it flies to the coin counter, where it pays one
// coin and goes back to the pool.

#include "engine/core/MonoBehaviour.h"

namespace RunnerGame {

class MoveToCurrencyUI : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(MoveToCurrencyUI, wm::MonoBehaviour, "RunnerGame.MoveToCurrencyUI")
public:
    static constexpr float kFlight = 0.7f;
    void OnEnable() override;

private:
    void Land();
};

}  // namespace RunnerGame
