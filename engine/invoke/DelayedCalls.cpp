/*
 * Keeps named calls in a table by sequence number and runs them once their scaled due time has
 * come. Schedule files a small key in a heap, RunDue pops the due keys and calls their entries,
 * and cancelling erases only the entry, leaving its key for Live to recognise as dead. While a run
 * is in progress new keys go to a deferred list, so a call scheduled by a running call waits for
 * the next RunDue.
 */
#include "engine/invoke/DelayedCalls.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace wm {

namespace {
const auto kLater = [](const auto& a, const auto& b) { return a > b; };
}

DelayedCalls::State& DelayedCalls::S() {
    static State state;
    return state;
}

void DelayedCalls::File(Key key) {
    State& s = S();
    if (s.running) {
        s.deferred.push_back(key);
        return;
    }
    s.heap.push_back(key);
    std::push_heap(s.heap.begin(), s.heap.end(), kLater);
}

bool DelayedCalls::Live(const Key& key) {
    auto it = S().entries.find(key.sequence);
    return it != S().entries.end() && it->second.due == key.due;
}

void DelayedCalls::Remove(uint64_t sequence) {
    State& s = S();
    auto it = s.entries.find(sequence);
    if (it == s.entries.end()) return;
    auto owner = s.byOwner.find(it->second.owner);
    if (owner != s.byOwner.end()) {
        std::erase(owner->second, sequence);
        if (owner->second.empty()) s.byOwner.erase(owner);
    }
    s.entries.erase(it);
}

// Cancelled far-future calls would otherwise keep their keys until they came due.
void DelayedCalls::CompactIfStale() {
    State& s = S();
    // A cancel made by a running call skips this, and RunDue does it at its end. Otherwise 200
    // keys are left alone for 110 entries but filtered for 90.
    if (s.running || s.heap.size() < 64 || s.heap.size() < 2 * s.entries.size()) return;
    std::erase_if(s.heap, [](const Key& k) { return !Live(k); });
    std::make_heap(s.heap.begin(), s.heap.end(), kLater);
}

void DelayedCalls::Schedule(uint64_t owner, std::string name, float delay, float rate, Call call) {
    State& s = S();
    const uint64_t sequence = s.nextSequence++;
    const double due = Time::timeExact() + std::max(0.0f, delay);
    s.entries.emplace(sequence, Entry{owner, std::move(name), due, rate, std::move(call)});
    s.byOwner[owner].push_back(sequence);
    File({due, sequence});
}

void DelayedCalls::Cancel(uint64_t owner) {
    auto it = S().byOwner.find(owner);
    if (it == S().byOwner.end()) return;
    // A copy, because Remove erases from this very list and drops it from the map once it is
    // empty.
    const std::vector<uint64_t> sequences = it->second;
    for (uint64_t sequence : sequences) Remove(sequence);
    CompactIfStale();
}

void DelayedCalls::Cancel(uint64_t owner, std::string_view name) {
    auto it = S().byOwner.find(owner);
    if (it == S().byOwner.end()) return;
    std::vector<uint64_t> named;
    for (uint64_t sequence : it->second)
        if (S().entries.at(sequence).name == name) named.push_back(sequence);
    for (uint64_t sequence : named) Remove(sequence);
    CompactIfStale();
}

bool DelayedCalls::IsPending(uint64_t owner) { return S().byOwner.contains(owner); }

bool DelayedCalls::IsPending(uint64_t owner, std::string_view name) {
    auto it = S().byOwner.find(owner);
    if (it == S().byOwner.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](uint64_t sequence) { return S().entries.at(sequence).name == name; });
}

void DelayedCalls::RunDue() {
    State& s = S();
    if (s.running) return;
    const double now = Time::timeExact();
    // Most frames nothing is due, and with nothing run there is nothing stale to drop.
    const auto frontDue = [&s, now] { return !s.heap.empty() && s.heap.front().due <= now + 1e-9; };
    if (!frontDue()) return;
    s.running = true;
    while (frontDue()) {
        std::pop_heap(s.heap.begin(), s.heap.end(), kLater);
        const Key key = s.heap.back();
        s.heap.pop_back();
        if (!Live(key)) continue;
        Entry& e = s.entries.at(key.sequence);
        Call call = e.call;  // the call may schedule or cancel, moving the table
        if (e.rate < 0) {
            // A one-shot leaves the table before it is called, so it no longer counts as pending
            // and can schedule itself again under the same name. The reference e is dead after
            // this.
            Remove(key.sequence);
        } else {
            // A repeat never falls more than one step behind, even at rate 0.
            e.due = std::max(e.due + e.rate, now + (e.rate > 0 ? 0.0 : 1e-6));
            // With due 1.0 and rate 0.5, a run at 1.1 gives 1.5, while a run at 3.2 gives 3.2, so
            // the missed repeats shrink to one. Deferring the key keeps it from coming up again in
            // this loop.
            s.deferred.push_back({e.due, key.sequence});
        }
        call();
    }
    // This must come before the filing, or File would append to the very list being walked.
    s.running = false;
    for (const Key& key : s.deferred) File(key);
    s.deferred.clear();
    CompactIfStale();
}

size_t DelayedCalls::Count() { return S().entries.size(); }

void DelayedCalls::Reset() {
    S().entries.clear();
    S().byOwner.clear();
    S().heap.clear();
    S().deferred.clear();
    S().nextSequence = 1;
    S().running = false;
}

}  // namespace wm
