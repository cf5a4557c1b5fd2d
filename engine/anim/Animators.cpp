#include "engine/anim/Animators.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace wm {

void Animators::Install() { Animator::StaticType(); }

void Animators::UpdateAll() {
    // An event may add or destroy animators; those made during the pass wait for the next frame.
    std::vector<Ref<Animator>> animators;
    for (Animator* a : World::FindObjectsOfType<Animator>()) animators.emplace_back(a);
    for (auto& a : animators) {
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

void Animators::Reset() { AnimatorController::ClearCache(); }

}  // namespace wm
