#include "engine/anim/Animators.h"

#include "engine/anim/Animator.h"
#include "engine/core/ActiveRefs.h"
#include "engine/time/Time.h"

namespace wm {

void Animators::Install() { Animator::StaticType(); }

void Animators::UpdateAll() {
    // An event may add or destroy animators; those made during the pass wait for the next frame.
    for (const auto& ref : ActiveRefsOf<Animator>()) {
        Animator* a = ref.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

void Animators::Reset() { AnimatorController::ClearCache(); }

}  // namespace wm
