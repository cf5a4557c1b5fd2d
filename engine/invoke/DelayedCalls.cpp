#include "engine/invoke/DelayedCalls.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace wm {

namespace {
uint64_t nextSequence = 1;
}

std::vector<DelayedCalls::Entry>& DelayedCalls::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void DelayedCalls::Schedule(uint64_t owner, std::string name, float delay, float rate, Call call) {
    Entries().push_back({owner, std::move(name), Time::timeExact() + std::max(0.0f, delay), rate,
                         nextSequence++, std::move(call)});
}

void DelayedCalls::Cancel(uint64_t owner) {
    for (auto& e : Entries())
        if (e.owner == owner) e.cancelled = true;
}

void DelayedCalls::Cancel(uint64_t owner, std::string_view name) {
    for (auto& e : Entries())
        if (e.owner == owner && e.name == name) e.cancelled = true;
}

bool DelayedCalls::IsPending(uint64_t owner) {
    return std::any_of(Entries().begin(), Entries().end(),
                       [&](const Entry& e) { return e.owner == owner && !e.cancelled; });
}

bool DelayedCalls::IsPending(uint64_t owner, std::string_view name) {
    return std::any_of(Entries().begin(), Entries().end(), [&](const Entry& e) {
        return e.owner == owner && !e.cancelled && e.name == name;
    });
}

void DelayedCalls::RunDue() {
    auto& entries = Entries();
    const double now = Time::timeExact();
    // Sequences identify entries across calls that may grow or shrink the list.
    std::vector<std::pair<double, uint64_t>> due;
    for (const auto& e : entries)
        if (!e.cancelled && e.due <= now + 1e-9) due.emplace_back(e.due, e.sequence);
    std::sort(due.begin(), due.end());

    for (const auto& [when, sequence] : due) {
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const Entry& e) { return e.sequence == sequence; });
        if (it == entries.end() || it->cancelled) continue;
        Call call = it->call;  // the call may schedule or cancel, moving the list
        if (it->rate < 0) {
            it->cancelled = true;
        } else {
            // A repeat never falls more than one step behind, even at rate 0.
            it->due = std::max(it->due + it->rate, now + (it->rate > 0 ? 0.0 : 1e-6));
        }
        call();
    }
    std::erase_if(entries, [](const Entry& e) { return e.cancelled; });
}

size_t DelayedCalls::Count() {
    return std::count_if(Entries().begin(), Entries().end(), [](const Entry& e) { return !e.cancelled; });
}

void DelayedCalls::Reset() {
    Entries().clear();
    nextSequence = 1;
}

}  // namespace wm
