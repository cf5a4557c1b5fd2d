#pragma once
// The stack bar above the runner: its fill follows the stack, it pulses when full and
// wobbles on an obstacle.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"

namespace RunnerGame {

class MainPlayerFillBarControl : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(MainPlayerFillBarControl, wm::MonoBehaviour, "RunnerGame.MainPlayerFillBarControl")
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Transform> diamondImagePos;
    wm::Ref<wm::GameObject> diamondImage;
    wm::Ref<wm::Image> mask;
    wm::Ref<wm::Transform> wholeFillBar;

    // The bar's share for `amount` of `capacity`, within 0..1; an empty bar for a damaged value.
    static float Fraction(int amount, int capacity);
    void FillBar(int amount, int capacity);
    void FillBarFullWarning();
    void FillBarObstackleTriggerWarning();
};

}  // namespace RunnerGame
