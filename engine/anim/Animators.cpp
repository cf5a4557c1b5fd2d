#include "engine/anim/Animators.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/ActiveRefs.h"
#include "engine/core/ComponentLists.h"
#include "engine/time/Time.h"

namespace wm {

namespace {

// The animators found for the last pass, kept while no change a find by type could see has
// come since: the set of animators on active objects rarely changes from frame to frame.
struct Found {
    std::pair<uint64_t, uint64_t> at{0, 0};  // ComponentLists::changes and findChanges
    std::vector<Ref<Animator>> animators;
};

Found& LastFound() {
    static Found found;
    return found;
}

const std::vector<Ref<Animator>>& ActiveAnimators() {
    Found& found = LastFound();
    const std::pair<uint64_t, uint64_t> now{ComponentLists::changes(), ComponentLists::findChanges()};
    if (found.at != now) {
        found.animators = ActiveRefsOf<Animator>();
        found.at = now;
    }
    return found.animators;
}

}  // namespace

void Animators::Install() { Animator::StaticType(); }

void Animators::UpdateAll() {
    // An event may add or destroy animators; those made during the pass wait for the next
    // frame. The list is walked by index: the pass itself never gathers it again.
    const auto& animators = ActiveAnimators();
    for (size_t i = 0; i < animators.size(); ++i) {
        Animator* a = animators[i].get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

void Animators::Reset() {
    AnimatorController::ClearCache();
    LastFound() = Found{};
}

}  // namespace wm
