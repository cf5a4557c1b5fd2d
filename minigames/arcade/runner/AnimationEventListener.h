#pragma once
// Passes an animation's event on to the scene's listeners, with its number.

#include "engine/core/MonoBehaviour.h"
#include "minigames/arcade/runner/CustomEvent.h"

namespace RunnerGame {

class AnimationEventListener : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(AnimationEventListener, wm::MonoBehaviour, "RunnerGame.AnimationEventListener")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    CustomEvent animEventDone;

    void OnEnimationEventDone(int value);
};

}  // namespace RunnerGame
