/*
 * Forwards the number given to OnEnimationEventDone, which the method table exposes by that name,
 * to the listeners set on animEventDone; without listeners the call does nothing.
 */
#include "minigames/arcade/runner/AnimationEventListener.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(AnimationEventListener)

void AnimationEventListener::BindMethods(wm::MethodTable& t) {
    t.Add("OnEnimationEventDone", &AnimationEventListener::OnEnimationEventDone);
}

void AnimationEventListener::visit(wm::FieldVisitor& v) { v.field("animEventDone", animEventDone); }

void AnimationEventListener::OnEnimationEventDone(int value) {
    if (animEventDone.listenerCount() > 0) animEventDone.Invoke(value);
}

}  // namespace RunnerGame
