#include "engine/nav/PathQueueWatch.h"

#include <algorithm>
#include <limits>

namespace wm {

void PathQueueWatch::Stepping(int askers) {
    if (askers <= 0) return;
    bound_ += static_cast<uint64_t>(askers);
    quiet_ = 0;
    // A number past the last one seen may have been found free only because it was not yet
    // given out: this step may give it.
    forgotten_ = std::min(forgotten_, seen_);
}

void PathQueueWatch::Saw(uint32_t request) { seen_ = std::max<uint64_t>(seen_, request); }

bool PathQueueWatch::Busy(const std::function<bool(uint32_t)>& holds) {
    if (bound_ == 0) return false;  // nothing was ever put in
    // Past the last number the queue starts again from 1: nothing is known for sure.
    if (bound_ > std::numeric_limits<uint32_t>::max()) return true;
    // An answer of none is for good: a failed search never runs again, a number never comes back.
    while (forgotten_ < bound_ && !holds(static_cast<uint32_t>(forgotten_ + 1))) ++forgotten_;
    if (forgotten_ < bound_) {
        quiet_ = 0;
        return true;
    }
    if (quiet_ >= kLingerSteps) return false;
    ++quiet_;
    return true;
}

}  // namespace wm
