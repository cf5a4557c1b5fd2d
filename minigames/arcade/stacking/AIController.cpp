/*
 * Drives a rival through a loop of walking, stopping and deciding. Start shuffles the piles, lists
 * their indices in uncheckTartgets and sends the agent to the first; WatchLoop then waits for
 * arrival, pauses and lets Decide pick the next place from the carrier's state. currentTarget is a
 * position in uncheckTartgets, which in turn holds indices into `targets`, so the later picks go
 * through both.
 */
#include "minigames/arcade/stacking/AIController.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Random.h"
#include "minigames/arcade/GameManager.h"
#include "minigames/arcade/MyExtensions.h"
#include "minigames/arcade/stacking/PlayerManager.h"
#include "minigames/arcade/stacking/ProductGroundPos.h"
#include "minigames/arcade/stacking/Target.h"

namespace DiaperGame {

WM_REGISTER_COMPONENT(AIController)

void AIController::visit(wm::FieldVisitor& v) {
    v.field("targets", targets);
    v.field("walkingSpeed", walkingSpeed);
    v.field("dropOffTarget", dropOffTarget);
}

void AIController::Start() {
    agent_ = GetComponent<wm::NavMeshAgent>();
    carrier_ = GetComponent<PlayerManager>();
    if (agent_) agent_->speed = walkingSpeed;
    MyExtensions::ShuffleIt(targets);
    SetupTargets();
    StartCoroutine(WatchLoop());
    // currentTarget can index `targets` directly here because SetupTargets has just listed 0, 1, 2
    // and so on; after SetupUncheckedTarget the two numberings can differ.
    if (wm::Transform* first = PileAt(currentTarget)) SetDestination(first->position());
}

wm::Transform* AIController::PileAt(int index) const {
    if (index < 0 || index >= static_cast<int>(targets.size()) || !targets[index]) return nullptr;
    const auto& pile = *targets[index];
    return pile.target ? pile.target->transform() : pile.transform();
}

void AIController::SetDestination(const glm::vec3& point) {
    if (auto* animator = gameObject()->GetComponentInChildren<wm::Animator>()) animator->SetBool("walk", true);
    if (agent_) agent_->SetDestination(point);
}

void AIController::SetDropPointTarget() {
    if (dropOffTarget) SetDestination(dropOffTarget->position());
}

void AIController::DestroyCurrentTartget() {
    if (wm::Transform* t = GetRandomTarget()) SetDestination(t->position());
}

void AIController::SetupUncheckedTarget() {
    uncheckTartgets.clear();
    // A pile is left out only when its `target` exists and has checked out; one with no `target`
    // stays in.
    for (int i = 0; i < static_cast<int>(targets.size()); ++i)
        if (targets[i] && !(targets[i]->target && targets[i]->target->hasCheckedOut)) uncheckTartgets.push_back(i);
}

void AIController::SetupTargets() {
    uncheckTartgets.clear();
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) uncheckTartgets.push_back(i);
}

// An empty list draws its lower bound, 0, and falls back to the drop-off.
wm::Transform* AIController::GetRandomTarget() {
    const int count = static_cast<int>(uncheckTartgets.size());
    // The upper bound is exclusive: three entries draw 0, 1 or 2.
    const int i = count > 0 ? wm::Random::Range(0, count) : 0;
    currentTarget = i;
    if (i >= count) return dropOffTarget.get();
    return PileAt(uncheckTartgets[i]);
}

wm::Transform* AIController::GetNextTarget() {
    ++currentTarget;
    if (currentTarget >= static_cast<int>(uncheckTartgets.size())) return dropOffTarget.get();
    return PileAt(uncheckTartgets[currentTarget]);
}

bool AIController::Arrived() const {
    return agent_ && agent_->hasPath() && !agent_->pathPending() && agent_->remainingDistance() < kArrival;
}

wm::Coroutine AIController::WatchLoop() {
    while (true) {
        if (!Arrived()) {
            co_await wm::WaitForSeconds{kArrivalCheck};
            continue;
        }
        if (auto* animator = gameObject()->GetComponentInChildren<wm::Animator>()) animator->SetBool("walk", false);
        co_await wm::WaitForSeconds{kPileStop};
        // A stop lasts 3 s, or 3 + 3 = 6 s when the last decision was to unload a full back. The
        // wait after Decide adds 1 s before arrival is tested again.
        if (_isAtDropPoint) co_await wm::WaitForSeconds{kDropOffStop};
        Decide();
        co_await wm::WaitForSeconds{kArrivalCheck};
    }
}

void AIController::Decide() {
    if (!carrier_) return;
    if (carrier_->isPlayerStackFull) {
        _isAtDropPoint = true;
        SetDropPointTarget();
        return;
    }
    _isAtDropPoint = false;
    wm::Transform* next = nullptr;
    // A partly loaded carrier takes the next pile in the list; an empty one draws afresh, and only
    // while numberOfDiapers is at least 1. Otherwise `next` stays null and no new destination is
    // set.
    if (!carrier_->isPlayerStackEmpty)
        next = GetNextTarget();
    else if (GameManager::numberOfDiapers >= 1)
        next = GetRandomTarget();
    if (next) SetDestination(next->position());
}

}  // namespace DiaperGame
