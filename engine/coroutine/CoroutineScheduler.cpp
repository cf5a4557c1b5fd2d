#include "engine/coroutine/CoroutineScheduler.h"

#include <algorithm>
#include <map>

#include "engine/time/Time.h"

namespace wm {

namespace {

struct Entry {
    CoroutineId id = 0;
    uint64_t owner = 0;
    Coroutine::Handle handle;
    CoroutineId parent = 0;
    bool stopped = false;
};

struct State {
    std::map<CoroutineId, Entry> entries;  // in start order
    std::vector<CoroutineId> running;  // resumes in progress, innermost last
    CoroutineId nextId = 1;
};

State& S() {
    static State state;
    return state;
}

Entry* FindEntry(CoroutineId id) {
    auto it = S().entries.find(id);
    return it == S().entries.end() ? nullptr : &it->second;
}

bool IsResuming(CoroutineId id) {
    auto& r = S().running;
    return std::find(r.begin(), r.end(), id) != r.end();
}

void DestroyIfIdle(Entry& e) {
    if (e.handle && !IsResuming(e.id)) {
        e.handle.destroy();
        e.handle = {};
    }
}

void MarkStopped(CoroutineId id) {
    Entry* e = FindEntry(id);
    if (!e || e->stopped) return;
    e->stopped = true;
    DestroyIfIdle(*e);
    std::vector<CoroutineId> children;
    for (auto& [otherId, other] : S().entries)
        if (other.parent == id && !other.stopped) children.push_back(otherId);
    for (CoroutineId child : children) MarkStopped(child);
}

// Resumes one entry by id; finishes it when it ran to its end.
void Resume(CoroutineId id) {
    Entry* e = FindEntry(id);
    if (!e || e->stopped || !e->handle) return;
    Coroutine::Handle h = e->handle;
    h.promise().wait = {};
    S().running.push_back(id);
    h.resume();
    S().running.pop_back();

    std::exception_ptr error = h.promise().error;
    if (h.done() || e->stopped) {
        e->stopped = true;
        e->handle = {};
        h.destroy();
    }
    if (error) std::rethrow_exception(error);
}

bool Ready(const CoroutineWait& w, bool endOfFrame, bool fixedStep) {
    using K = CoroutineWait::Kind;
    const bool laterFrame = Time::frameCount() > w.frame;
    switch (w.kind) {
        case K::EndOfFrame: return endOfFrame;
        case K::FixedUpdate: return fixedStep;
        case K::Child: return !CoroutineScheduler::IsRunning(w.child);
        default: break;
    }
    if (endOfFrame || fixedStep || !laterFrame) return false;
    switch (w.kind) {
        case K::NextFrame: return true;
        case K::ScaledTime: return Time::timeExact() + 1e-9 >= w.until;
        case K::RealTime: return Time::unscaledTimeExact() + 1e-9 >= w.until;
        case K::Until: return w.condition && w.condition();
        default: return false;
    }
}

void RunPass(bool endOfFrame, bool fixedStep) {
    auto& entries = S().entries;
    std::vector<CoroutineId> ready;
    for (const auto& [id, e] : entries)
        if (!e.stopped && e.handle && Ready(e.handle.promise().wait, endOfFrame, fixedStep))
            ready.push_back(id);
    for (CoroutineId id : ready) Resume(id);
    if (S().running.empty())
        std::erase_if(entries, [](const auto& item) { return item.second.stopped; });
}

}  // namespace

namespace detail {
void Suspend(Coroutine::Handle h, CoroutineWait wait) {
    wait.frame = Time::frameCount();
    h.promise().wait = std::move(wait);
}
}  // namespace detail

CoroutineId CoroutineScheduler::StartChild(uint64_t owner, Coroutine::Handle handle, bool& finished) {
    auto& s = S();
    const CoroutineId parent = s.running.empty() ? 0 : s.running.back();
    const CoroutineId id = s.nextId++;
    Entry entry;
    entry.id = id;
    entry.owner = owner;
    entry.handle = handle;
    entry.parent = parent;
    s.entries.emplace(id, std::move(entry));
    Resume(id);
    finished = !IsRunning(id);
    return finished ? 0 : id;
}

CoroutineId CoroutineScheduler::Start(uint64_t owner, Coroutine routine) {
    Coroutine::Handle handle = routine.Release();
    if (!handle) return 0;
    bool finished = false;
    return StartChild(owner, handle, finished);
}

bool Coroutine::await_suspend(Handle parent) {
    // The awaiting coroutine is the one being resumed now; its child shares its owner.
    const Entry* running = S().running.empty() ? nullptr : FindEntry(S().running.back());
    const uint64_t owner = running ? running->owner : 0;
    bool finished = false;
    const CoroutineId child = CoroutineScheduler::StartChild(owner, Release(), finished);
    if (finished) return false;  // carry on at once
    CoroutineWait wait;
    wait.kind = CoroutineWait::Kind::Child;
    wait.child = child;
    detail::Suspend(parent, std::move(wait));
    return true;
}

namespace {
CoroutineWait Wait(CoroutineWait::Kind kind, double until = 0) {
    CoroutineWait w;
    w.kind = kind;
    w.until = until;
    return w;
}
}  // namespace

void WaitForSeconds::await_suspend(Coroutine::Handle h) const {
    detail::Suspend(h, Wait(CoroutineWait::Kind::ScaledTime, Time::timeExact() + seconds));
}
void WaitForSecondsRealtime::await_suspend(Coroutine::Handle h) const {
    detail::Suspend(h, Wait(CoroutineWait::Kind::RealTime, Time::unscaledTimeExact() + seconds));
}
void NextFrame::await_suspend(Coroutine::Handle h) const { detail::Suspend(h, Wait(CoroutineWait::Kind::NextFrame)); }
void WaitForEndOfFrame::await_suspend(Coroutine::Handle h) const {
    detail::Suspend(h, Wait(CoroutineWait::Kind::EndOfFrame));
}
void WaitForFixedUpdate::await_suspend(Coroutine::Handle h) const {
    detail::Suspend(h, Wait(CoroutineWait::Kind::FixedUpdate));
}
void WaitUntil::await_suspend(Coroutine::Handle h) const {
    CoroutineWait w = Wait(CoroutineWait::Kind::Until);
    w.condition = condition;
    detail::Suspend(h, std::move(w));
}
void WaitWhile::await_suspend(Coroutine::Handle h) const {
    CoroutineWait w = Wait(CoroutineWait::Kind::Until);
    w.condition = [inner = condition] { return !inner(); };
    detail::Suspend(h, std::move(w));
}

void CoroutineScheduler::Stop(CoroutineId id) { MarkStopped(id); }

void CoroutineScheduler::StopAll(uint64_t owner) {
    std::vector<CoroutineId> ids;
    for (auto& [id, e] : S().entries)
        if (e.owner == owner && !e.stopped) ids.push_back(id);
    for (CoroutineId id : ids) MarkStopped(id);
}

bool CoroutineScheduler::IsRunning(CoroutineId id) {
    const Entry* e = id ? FindEntry(id) : nullptr;
    return e && !e->stopped;
}

size_t CoroutineScheduler::Count() {
    return std::count_if(S().entries.begin(), S().entries.end(),
                         [](const auto& item) { return !item.second.stopped; });
}

void CoroutineScheduler::RunAfterFixedStep() { RunPass(false, true); }
void CoroutineScheduler::RunAfterUpdate() { RunPass(false, false); }
void CoroutineScheduler::RunEndOfFrame() { RunPass(true, false); }

void CoroutineScheduler::Reset() {
    auto& s = S();
    for (auto& [id, e] : s.entries)
        if (e.handle) e.handle.destroy();
    s.entries.clear();
    s.running.clear();
    s.nextId = 1;
}

}  // namespace wm
