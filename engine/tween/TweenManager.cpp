/*
 * Keeps one shared list of tween handles, advances it each frame, and applies kill, pause and play
 * to the tweens that an id or a target selects. Walks that can run callbacks use a copy of the
 * list, so a callback may add or kill tweens midway, and the copied handles keep those tweens
 * alive until the walk ends.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <vector>

#include "engine/time/Time.h"

namespace wm {

namespace {

std::vector<TweenHandle>& Running() {
    static std::vector<TweenHandle> running;
    return running;
}

// Applies `op` to every live top-level tween that `match` accepts; callbacks inside may
// start or kill tweens, so the list is copied first.
template <class Match, class Op>
int ForEach(Match match, Op op) {
    const auto snapshot = Running();
    int touched = 0;
    // The state is tested as each tween is reached, so one killed by an earlier callback is
    // neither touched nor counted.
    for (const TweenHandle& t : snapshot)
        if (t->IsActive() && !t->inSequence() && match(*t)) {
            op(*t);
            ++touched;
        }
    return touched;
}

// An empty id matches nothing; otherwise it would select the tweens that were never given an id.
auto ById(std::string_view id) {
    return [id](const Tween& t) { return !id.empty() && t.id() == id; };
}
auto ByTarget(const Object* target) {
    return [target](const Tween& t) { return t.HasTarget(target); };
}

}  // namespace

TweenHandle TweenManager::Add(TweenHandle tween) {
    if (tween) Running().push_back(tween);
    return tween;
}

void TweenManager::Update() {
    const auto snapshot = Running();
    const double scaled = Time::deltaTime(), real = Time::unscaledDeltaTime();
    for (const TweenHandle& t : snapshot)
        if (!t->inSequence()) t->Advance(t->realTime() ? real : scaled);
    // Pruned after the walk; a tween that a callback added is kept here and first advanced by the
    // next Update.
    std::erase_if(Running(), [](const TweenHandle& t) { return !t->IsActive() || t->inSequence(); });
}

int TweenManager::Kill(std::string_view id, bool complete) {
    return ForEach(ById(id), [complete](Tween& t) { t.Kill(complete); });
}
int TweenManager::KillTarget(const Object* target, bool complete) {
    return ForEach(ByTarget(target), [complete](Tween& t) { t.Kill(complete); });
}
int TweenManager::Pause(std::string_view id) {
    return ForEach(ById(id), [](Tween& t) { t.Pause(); });
}
int TweenManager::PauseTarget(const Object* target) {
    return ForEach(ByTarget(target), [](Tween& t) { t.Pause(); });
}
int TweenManager::Play(std::string_view id) {
    return ForEach(ById(id), [](Tween& t) { t.Play(); });
}
int TweenManager::PlayTarget(const Object* target) {
    return ForEach(ByTarget(target), [](Tween& t) { t.Play(); });
}
bool TweenManager::IsTweening(std::string_view id) {
    // The empty operation leaves only the count, which includes paused tweens.
    return ForEach(ById(id), [](Tween&) {}) > 0;
}
bool TweenManager::IsTweening(const Object* target) {
    return ForEach(ByTarget(target), [](Tween&) {}) > 0;
}

void TweenManager::KillAll(bool complete) {
    ForEach([](const Tween&) { return true; }, [complete](Tween& t) { t.Kill(complete); });
}

size_t TweenManager::Count() {
    return static_cast<size_t>(
        std::count_if(Running().begin(), Running().end(), [](const TweenHandle& t) { return t->IsActive() && !t->inSequence(); }));
}

// Drops the handles without killing, so no OnKill callback runs.
void TweenManager::Reset() { Running().clear(); }

}  // namespace wm
