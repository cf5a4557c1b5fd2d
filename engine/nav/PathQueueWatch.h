#pragma once
// Inside the navigation module only: whether the crowd's path queue may still hold a request,
// so that a crowd with no agent in it is stepped only while one is there to work on. The queue
// numbers its requests from 1 up and forgets a number for good once its request is done with,
// and a crowd step puts in at most one request for each agent that has a target: every number
// up to a bound on those put in, less those the queue was found to have forgotten, is all it
// can hold. A search that failed answers as forgotten yet keeps its place for a few more steps,
// so the queue counts as empty only after that many steps found nothing in it.

#include <cstdint>
#include <functional>

namespace wm {

class PathQueueWatch {
public:
    // A crowd step is about to run with `askers` agents that have a target.
    void Stepping(int askers);
    // After a step: a request number an agent holds.
    void Saw(uint32_t request);
    // With no agent in the crowd: whether a step may still find work in the queue; `holds`
    // asks the queue whether it still has a request by its number.
    bool Busy(const std::function<bool(uint32_t)>& holds);

    // The steps a finished request keeps its place in the queue, unclaimed.
    static constexpr int kLingerSteps = 3;

private:
    uint64_t bound_ = 0;      // no request put in so far has a higher number
    uint64_t seen_ = 0;       // the highest number an agent was seen to hold: all below it were put in
    uint64_t forgotten_ = 0;  // the queue holds none of 1 to this, or only failed ones
    int quiet_ = 0;           // steps since the last request that found none held
};

}  // namespace wm
