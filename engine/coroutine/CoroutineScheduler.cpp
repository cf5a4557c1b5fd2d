/*
 * Starts coroutines, parks each one by what it waits for and resumes it when that wait is met. A
 * co_await stores a CoroutineWait in the promise; once the resume returns, Resume hands the entry
 * to File, which queues its id, and a later pass gathers the ready ids, resumes them and sweeps
 * out ended entries. All of this shares one State without locking, so calls belong on one thread.
 * Stopping marks an entry and may free its frame at once, but the table record stays until no
 * resume is in progress.
 */
#include "engine/coroutine/CoroutineScheduler.h"

#include <algorithm>
#include <unordered_map>

#include "engine/time/Time.h"

namespace wm {

namespace {

using Kind = CoroutineWait::Kind;

struct Entry {
    CoroutineId id = 0;
    uint64_t owner = 0;
    Coroutine::Handle handle;
    CoroutineId parent = 0;
    bool stopped = false;
};

struct Timed {
    double until;
    CoroutineId id;
    bool operator>(const Timed& o) const { return until != o.until ? until > o.until : id > o.id; }
};
const auto kLater = [](const Timed& a, const Timed& b) { return a > b; };

// Each waiting coroutine is filed once, by what it waits for, so a pass looks only at what
// may be due. Records of stopped coroutines are dropped when they are next looked at.
struct Queues {
    std::vector<CoroutineId> everyFrame;  // next frame and conditions
    std::vector<Timed> scaled, real;  // min-heaps by due time
    std::vector<CoroutineId> endOfFrame, fixedStep;
    std::unordered_map<CoroutineId, CoroutineId> waitingParent;  // child -> parent
    std::vector<CoroutineId> childEnded;  // parents whose child ended, ready at the next pass
};

struct State {
    std::unordered_map<CoroutineId, Entry> entries;
    std::unordered_map<uint64_t, std::vector<CoroutineId>> byOwner;
    std::unordered_map<CoroutineId, std::vector<CoroutineId>> children;
    std::vector<CoroutineId> dead;  // stopped, erased at the next safe point
    std::vector<CoroutineId> running;  // resumes in progress, innermost last
    Queues q;
    size_t live = 0;
    CoroutineId nextId = 1;
};

State& S() {
    static State state;
    return state;
}

// The pointer survives later insertions, since unordered_map keeps its elements in place when it
// rehashes; only erasing the entry ends it, which is why Sweep holds back during a resume.
Entry* FindEntry(CoroutineId id) {
    auto it = S().entries.find(id);
    return it == S().entries.end() ? nullptr : &it->second;
}

Entry* LiveEntry(CoroutineId id) {
    Entry* e = FindEntry(id);
    return e && !e->stopped && e->handle ? e : nullptr;
}

bool IsResuming(CoroutineId id) {
    auto& r = S().running;
    return std::find(r.begin(), r.end(), id) != r.end();
}

void ChildEnded(CoroutineId child) {
    auto it = S().q.waitingParent.find(child);
    if (it == S().q.waitingParent.end()) return;
    S().q.childEnded.push_back(it->second);
    S().q.waitingParent.erase(it);
}

// Marks the entry ended; its handle is destroyed unless it is being resumed now.
void End(Entry& e) {
    if (e.stopped) return;
    e.stopped = true;
    --S().live;
    S().dead.push_back(e.id);
    ChildEnded(e.id);
}

void MarkStopped(CoroutineId id) {
    Entry* e = FindEntry(id);
    if (!e || e->stopped) return;
    End(*e);
    // A coroutine that is being resumed, as when it stops itself, must keep its frame until
    // control leaves it; Resume destroys it afterwards.
    if (e->handle && !IsResuming(id)) {
        e->handle.destroy();
        e->handle = {};
    }
    // Children are the routines started while this one was running, through Start as well as
    // co_await, and they are stopped with it whatever their owner. A parent that merely runs to
    // its end leaves them alive.
    auto kids = S().children.find(id);
    if (kids == S().children.end()) return;
    const std::vector<CoroutineId> copy = kids->second;
    for (CoroutineId child : copy) MarkStopped(child);
}

void Unlist(std::unordered_map<uint64_t, std::vector<CoroutineId>>& index, uint64_t key, CoroutineId id) {
    auto it = index.find(key);
    if (it == index.end()) return;
    std::erase(it->second, id);
    if (it->second.empty()) index.erase(it);
}

// Erases ended entries once nothing is being resumed (a resume holds its entry's address).
void Sweep() {
    State& s = S();
    if (!s.running.empty()) return;
    for (CoroutineId id : s.dead) {
        auto it = s.entries.find(id);
        if (it == s.entries.end()) continue;
        Unlist(s.byOwner, it->second.owner, id);
        // The parent may be gone already, as a child can outlive it; Unlist then finds no list and
        // does nothing.
        if (it->second.parent) Unlist(s.children, it->second.parent, id);
        s.children.erase(id);
        s.entries.erase(it);
    }
    s.dead.clear();
}

void PushTimed(std::vector<Timed>& heap, Timed t) {
    heap.push_back(t);
    std::push_heap(heap.begin(), heap.end(), kLater);
}

void File(const Entry& e) {
    Queues& q = S().q;
    const CoroutineWait& w = e.handle.promise().wait;
    switch (w.kind) {
        case Kind::ScaledTime: PushTimed(q.scaled, {w.until, e.id}); break;
        case Kind::RealTime: PushTimed(q.real, {w.until, e.id}); break;
        case Kind::EndOfFrame: q.endOfFrame.push_back(e.id); break;
        case Kind::FixedUpdate: q.fixedStep.push_back(e.id); break;
        case Kind::Child:
            // A child that is already over has no later end to announce, so its parent goes
            // straight to the ready list; filed under waitingParent it would never wake.
            if (LiveEntry(w.child)) q.waitingParent[w.child] = e.id;
            else q.childEnded.push_back(e.id);
            break;
        default: q.everyFrame.push_back(e.id); break;
    }
}

// Resumes one entry by id; finishes it when it ran to its end, else files its next wait.
void Resume(CoroutineId id) {
    Entry* e = LiveEntry(id);
    if (!e) return;
    Coroutine::Handle h = e->handle;
    h.promise().wait = {};
    S().running.push_back(id);
    h.resume();
    S().running.pop_back();

    // An exception in the routine does not come out of resume, because the promise stores it. It
    // is copied here since destroying the frame destroys the promise too, and is then thrown to
    // the starter or to the caller of the pass.
    std::exception_ptr error = h.promise().error;
    if (h.done() || e->stopped) {
        End(*e);
        e->handle = {};
        h.destroy();
    } else {
        File(*e);
    }
    if (error) std::rethrow_exception(error);
}

bool LaterFrame(const Entry& e) { return Time::frameCount() > e.handle.promise().wait.frame; }

// Takes the ids of `list` whose wait is met; keeps the rest for a later pass.
// What is kept stays in the list's own room, so a quiet pass allocates nothing.
template <class Met>
void TakeReady(std::vector<CoroutineId>& list, std::vector<CoroutineId>& ready, Met met) {
    std::vector<CoroutineId> pending;
    pending.swap(list);
    size_t kept = 0;
    for (size_t i = 0; i < pending.size(); ++i) {
        const CoroutineId id = pending[i];
        const Entry* e = LiveEntry(id);
        if (!e) continue;
        if (met(*e))
            ready.push_back(id);
        else
            pending[kept++] = id;
    }
    pending.resize(kept);
    if (list.empty())
        list.swap(pending);
    else
        list.insert(list.end(), pending.begin(), pending.end());  // filings made meanwhile stay first
}

void TakeDueTimed(std::vector<Timed>& heap, double now, std::vector<CoroutineId>& ready) {
    std::vector<Timed> notYet;  // due, but suspended this very frame
    while (!heap.empty() && heap.front().until <= now + 1e-9) {
        std::pop_heap(heap.begin(), heap.end(), kLater);
        const Timed t = heap.back();
        heap.pop_back();
        const Entry* e = LiveEntry(t.id);
        if (!e) continue;
        (LaterFrame(*e) ? ready.push_back(t.id) : notYet.push_back(t));
    }
    // Put back only after the loop: a zero-second wait that is due but suspended this frame would
    // otherwise surface again at once, and the loop would not end.
    for (const Timed& t : notYet) PushTimed(heap, t);
}

void CompactTimed(std::vector<Timed>& heap) {
    // Stopped coroutines leave records behind, so the heap is filtered once it holds at least 64
    // and at least twice the live count: 100 records stay as they are with 60 live coroutines, but
    // are filtered with 40.
    if (heap.size() < 64 || heap.size() < 2 * S().live) return;
    std::erase_if(heap, [](const Timed& t) { return !LiveEntry(t.id); });
    std::make_heap(heap.begin(), heap.end(), kLater);
}

enum class Pass { FixedStep, Update, EndOfFrame };

std::vector<CoroutineId> Gather(Pass pass) {
    Queues& q = S().q;
    std::vector<CoroutineId> ready;
    // Ended children are served by whichever pass comes next, so a parent whose child ends during
    // the Update pass can go on in the end-of-frame pass.
    ready.swap(q.childEnded);
    if (pass == Pass::FixedStep) TakeReady(q.fixedStep, ready, [](const Entry&) { return true; });
    // There is no frame check here, so a wait filed during Update is met at the end of that same
    // frame. A routine that awaits the end of frame again while this pass runs is filed after the
    // gathering and waits for the next such pass.
    if (pass == Pass::EndOfFrame) TakeReady(q.endOfFrame, ready, [](const Entry&) { return true; });
    if (pass != Pass::Update) return ready;
    TakeReady(q.everyFrame, ready, [](const Entry& e) {
        if (!LaterFrame(e)) return false;
        const CoroutineWait& w = e.handle.promise().wait;
        return w.kind == Kind::NextFrame || (w.condition && w.condition());
    });
    TakeDueTimed(q.scaled, Time::timeExact(), ready);
    TakeDueTimed(q.real, Time::unscaledTimeExact(), ready);
    return ready;
}

// Every wait met at the start of the pass is resumed, in start order.
void RunPass(Pass pass) {
    std::vector<CoroutineId> ready = Gather(pass);
    std::sort(ready.begin(), ready.end());
    ready.erase(std::unique(ready.begin(), ready.end()), ready.end());
    for (CoroutineId id : ready) Resume(id);
    Sweep();
    CompactTimed(S().q.scaled);
    CompactTimed(S().q.real);
}

}  // namespace

namespace detail {
void Suspend(Coroutine::Handle h, CoroutineWait wait) {
    // LaterFrame compares this stamp: a NextFrame awaited in frame 10 is held back by the Update
    // pass of frame 10 and let through in frame 11.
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
    s.byOwner[owner].push_back(id);
    if (parent) s.children[parent].push_back(id);
    ++s.live;
    // The entry is fully registered before the first resume, so the routine can already be stopped
    // by owner and whatever it starts can name it as parent. It may end within this call, hence
    // the check afterwards.
    Resume(id);
    finished = !IsRunning(id);
    return finished ? 0 : id;
}

CoroutineId CoroutineScheduler::Start(uint64_t owner, Coroutine routine) {
    Coroutine::Handle handle = routine.Release();
    if (!handle) return 0;
    bool finished = false;
    const CoroutineId id = StartChild(owner, handle, finished);
    Sweep();
    return id;
}

bool Coroutine::await_suspend(Handle parent) {
    // The awaiting coroutine is the one being resumed now; its child shares its owner.
    const Entry* running = S().running.empty() ? nullptr : FindEntry(S().running.back());
    const uint64_t owner = running ? running->owner : 0;
    bool finished = false;
    const CoroutineId child = CoroutineScheduler::StartChild(owner, Release(), finished);
    // Returning false from await_suspend continues the parent without suspending it, so a child
    // that ends before its first wait costs no frame.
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
    // Due times are absolute, on the same clock that Gather reads for this heap: at 12.0 a wait of
    // 0.5 is due at 12.5. A zero or negative wait is due at once but still held until a later
    // frame.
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
    // Negated so that WaitWhile can share the Until kind and its check in Gather, which waits for
    // true.
    w.condition = [inner = condition] { return !inner(); };
    detail::Suspend(h, std::move(w));
}

void CoroutineScheduler::Stop(CoroutineId id) {
    MarkStopped(id);
    Sweep();
}

void CoroutineScheduler::StopAll(uint64_t owner) {
    auto it = S().byOwner.find(owner);
    if (it == S().byOwner.end()) return;
    const std::vector<CoroutineId> ids = it->second;
    for (CoroutineId id : ids) MarkStopped(id);
    Sweep();
}

bool CoroutineScheduler::IsRunning(CoroutineId id) {
    const Entry* e = id ? FindEntry(id) : nullptr;
    return e && !e->stopped;
}

size_t CoroutineScheduler::Count() { return S().live; }

void CoroutineScheduler::RunAfterFixedStep() { RunPass(Pass::FixedStep); }
void CoroutineScheduler::RunAfterUpdate() { RunPass(Pass::Update); }
void CoroutineScheduler::RunEndOfFrame() { RunPass(Pass::EndOfFrame); }

void CoroutineScheduler::Reset() {
    auto& s = S();
    // Entries hold plain handles that free nothing by themselves, so suspended frames are
    // destroyed before the state is replaced. Ids start from 1 again afterwards, so ids from
    // before must not be kept.
    for (auto& [id, e] : s.entries)
        if (e.handle) e.handle.destroy();
    s = State{};
}

}  // namespace wm
