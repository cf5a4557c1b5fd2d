// The watch on the crowd's path queue: an empty crowd is stepped while a request may still be
// in the queue (held, or finished and not yet let go), and never on a number it took for free
// before the crowd gave it out.

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/nav/PathQueueWatch.h"

namespace wm::test {
namespace {

// A queue that numbers its requests as the crowd's does and answers for those it holds.
struct Queue {
    uint32_t next = 1;
    std::set<uint32_t> held;
    uint32_t Put() {
        held.insert(next);
        return next++;
    }
    bool Holds(uint32_t request) const { return held.contains(request); }
};

// Asks until the watch lets the crowd rest; how many steps it wanted first.
int StepsBeforeRest(PathQueueWatch& watch, const Queue& queue) {
    int steps = 0;
    while (watch.Busy([&](uint32_t r) { return queue.Holds(r); }) && steps < 100) ++steps;
    return steps;
}

TEST(PathQueueWatch, ACrowdThatNeverAskedRestsAtOnce) {
    PathQueueWatch watch;
    EXPECT_EQ(StepsBeforeRest(watch, Queue{}), 0);
}

TEST(PathQueueWatch, AHeldRequestKeepsTheCrowdSteppingAndAFinishedOneLingersItsSteps) {
    PathQueueWatch watch;
    Queue queue;
    watch.Stepping(1);
    watch.Saw(queue.Put());
    EXPECT_TRUE(watch.Busy([&](uint32_t r) { return queue.Holds(r); }));
    EXPECT_TRUE(watch.Busy([&](uint32_t r) { return queue.Holds(r); })) << "still held";
    queue.held.clear();
    EXPECT_EQ(StepsBeforeRest(watch, queue), PathQueueWatch::kLingerSteps);
    EXPECT_EQ(StepsBeforeRest(watch, queue), 0) << "rests from then on";
}

TEST(PathQueueWatch, ANumberTakenForFreeBeforeItWasGivenOutIsAskedAgain) {
    PathQueueWatch watch;
    Queue queue;
    watch.Stepping(2);  // two agents with targets, one request
    watch.Saw(queue.Put());
    queue.held.clear();
    StepsBeforeRest(watch, queue);  // number 2 answered free: it was not given out yet
    watch.Stepping(1);
    queue.Put();  // number 2, its agent gone before anyone saw it
    EXPECT_TRUE(watch.Busy([&](uint32_t r) { return queue.Holds(r); }));
}

TEST(PathQueueWatch, PastTheLastNumberTheCrowdNeverRests) {
    PathQueueWatch watch;
    for (int i = 0; i < 3; ++i) watch.Stepping(INT_MAX);
    EXPECT_EQ(StepsBeforeRest(watch, Queue{}), 100);
}

}  // namespace
}  // namespace wm::test
