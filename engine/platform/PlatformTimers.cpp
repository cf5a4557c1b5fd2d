/*
 * Holds callbacks until their time on the unscaled clock has come and a later frame has begun,
 * then runs them by due time, and by order of request when times are equal.
 */
#include "engine/platform/PlatformTimers.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace wm {

void PlatformTimers::After(double realSeconds, std::function<void()> call) {
    pending_.push_back({Time::unscaledTimeExact() + std::max(0.0, realSeconds), nextOrder_++,
                        Time::frameCount(), std::move(call)});
}

void PlatformTimers::Run() {
    const double now = Time::unscaledTimeExact() + 1e-9;
    std::vector<Entry> due;
    // Due entries leave the pending list before any is called, so a callback may call After
    // without upsetting this walk.
    std::erase_if(pending_, [&](Entry& e) {
        if (e.due > now || e.frame >= Time::frameCount()) return false;
        due.push_back(std::move(e));
        return true;
    });
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& e : due) e.call();
}

}  // namespace wm
