/*
 * Forwards calls to the one registered controller through the functions stored with it at
 * registration. Live is the gate: it gives those functions only while the owner still exists, and
 * Tell, PlayerCamera, CurrentLevel and onItemHit go through it. A missing function makes the call
 * do nothing or return an empty result.
 */
#include "core/RunningChapter.h"

#include "engine/core/StaticReset.h"

RunningChapter::Entry RunningChapter::running_;

namespace {
// Null clears the entry whoever owns it.
const bool registered [[maybe_unused]] = wm::StaticReset::Add("RunningChapter", [] { RunningChapter::Unregister(nullptr); });
}  // namespace

void RunningChapter::Unregister(const wm::MonoBehaviour* controller) {
    // A controller that is no longer the registered one leaves its successor in place.
    if (!controller || running_.owner.get() == controller) running_ = Entry{};
}

std::optional<Chapter> RunningChapter::Which() {
    if (!running_.owner) return std::nullopt;
    return running_.chapter;
}

// The stored functions hold a raw pointer to the controller, so the owner has to be checked before
// one is called.
const RunningChapter::Moments* RunningChapter::Live() { return running_.owner ? &running_.moments : nullptr; }

void RunningChapter::Tell(Moment Moments::*moment) {
    const Moments* live = Live();
    if (live && live->*moment) (live->*moment)();
}

wm::GameObject* RunningChapter::PlayerCamera() {
    const Moments* live = Live();
    return live && live->camera ? live->camera() : nullptr;
}

std::optional<int> RunningChapter::CurrentLevel() {
    const Moments* live = Live();
    if (!live || !live->level) return std::nullopt;
    return live->level();
}

void RunningChapter::OnGameOver() {
    // Unlike the other moments, this one is held back while the controller is disabled.
    if (running_.owner && running_.owner->isActiveAndEnabled()) Tell(&Moments::gameOver);
}

void RunningChapter::SetMapPoint() { Tell(&Moments::mapPoint); }
void RunningChapter::OnThrowObject() { Tell(&Moments::throwObject); }
void RunningChapter::OnBartending() { Tell(&Moments::bartending); }
void RunningChapter::OnPickingUp() { Tell(&Moments::pickingUp); }
void RunningChapter::OnEFFinishEvent() { Tell(&Moments::efFinish); }
void RunningChapter::OnPositiveButton() { Tell(&Moments::positiveButton); }
void RunningChapter::PlayTutorial() { Tell(&Moments::tutorial); }
void RunningChapter::OnMessegeDone() { Tell(&Moments::messegeDone); }
void RunningChapter::GiveAdReward() { Tell(&Moments::adReward); }

void RunningChapter::onItemHit(wm::Collider* collider) {
    const Moments* live = Live();
    if (live && live->itemHit) live->itemHit(collider);
}
