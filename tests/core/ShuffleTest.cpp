/*
 * Checks that the shuffles return permutations, replay from a seed and use a separate generator on
 * each thread, and that the shared wait objects keep their own clocks. Shuffle2 returns a new
 * list, NextList takes the generator to draw from, and Shuffle gives a view that is reordered on
 * each walk. The shuffles without a generator argument draw from the calling thread's own, so
 * their order of calls affects the results. Replaying a run therefore needs a runtime reset, then
 * the seed, then the same calls in the same order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <thread>

#include "core/EnumerableExtensions.h"
#include "core/Yielder.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using wm::test::EngineFixture;
using Ext = EnumerableExtensions;

std::vector<int> Iota(int n) {
    std::vector<int> v(n);
    std::iota(v.begin(), v.end(), 0);
    return v;
}

class Shuffles : public EngineFixture {
protected:
    // What a run started with `seed` shuffles first.
    static std::vector<std::vector<int>> RunWithSeed(uint64_t seed) {
        // The reset comes before the seed, so that the generator used below starts afresh from the
        // seed set on the next line.
        wm::Runtime::ResetAll();
        wm::Random::InitState(seed);
        const std::vector<int> items = Iota(20);
        // Elements of a braced list are evaluated from left to right, so the three shuffles
        // consume the generator in a fixed order. Ordinary function arguments would not guarantee
        // that.
        return {Ext::Shuffle2(items), Ext::Shuffle2(items), Ext::NextList(Ext::rng(), items)};
    }
};

TEST_F(Shuffles, Shuffle2LeavesItsInputAndReturnsAPermutation) {
    for (int n : {0, 1, 2, 7, 50}) {
        const std::vector<int> input = Iota(n);
        const std::vector<int> before = input;
        std::vector<int> out = Ext::Shuffle2(input);
        EXPECT_EQ(input, before) << n;
        if (n > 0) {
            // The storage check is skipped for n = 0, since two empty vectors may both report a
            // null data pointer.
            EXPECT_NE(out.data(), input.data());
        }
        // The input is ascending, so sorting the result must give it back exactly. A lost or
        // repeated element would show up as a difference.
        std::sort(out.begin(), out.end());
        EXPECT_EQ(out, before) << n;
    }
}

TEST_F(Shuffles, ASeedReplaysEveryShuffleAndAnotherSeedDoesNot) {
    const auto first = RunWithSeed(42);
    EXPECT_EQ(RunWithSeed(42), first);
    EXPECT_NE(RunWithSeed(43), first);
    EXPECT_NE(first[0], first[1]);  // the generator moves on between shuffles
}

TEST_F(Shuffles, NextListPutsTheFirstElementAtTheFrontOfItsFirstDraw) {
    EnumerableExtensions::Rng r(7);
    EXPECT_TRUE(Ext::NextList(r, std::vector<int>{}).empty());
    EXPECT_EQ(Ext::NextList(r, std::vector<int>{9}), std::vector<int>{9});
    // With two elements the second draw decides: either order must come up.
    bool kept = false, swapped = false;
    // If both orders are equally likely, 64 rounds miss one of them with a chance of about 1 in 2
    // to the power of 63.
    for (int i = 0; i < 64; ++i) {
        const auto out = Ext::NextList(r, std::vector<int>{1, 2});
        kept = kept || out == std::vector<int>{1, 2};
        swapped = swapped || out == std::vector<int>{2, 1};
    }
    EXPECT_TRUE(kept && swapped);
}

TEST_F(Shuffles, AShuffledViewDrawsANewOrderEachWalk) {
    // The source list is a temporary that is gone after this statement, so the view must hold the
    // elements itself for the two walks below.
    const auto view = Ext::Shuffle(Iota(30));
    const std::vector<int> a(view.begin(), view.end());
    const std::vector<int> b(view.begin(), view.end());
    EXPECT_NE(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Iota(30));
}

TEST_F(Shuffles, EachThreadHasItsOwnGeneratorFromADifferentDraw) {
    const std::vector<int> items = Iota(40);
    // The main thread draws before the worker exists, so its generator is already set up when the
    // worker's is made.
    std::vector<int> mine = Ext::Shuffle2(items), theirs;
    const EnumerableExtensions::Rng* mineRng = &Ext::rng();
    const EnumerableExtensions::Rng* theirRng = nullptr;
    std::thread worker([&] {
        theirs = Ext::Shuffle2(items);
        theirRng = &Ext::rng();
    });
    // Joining first makes the worker's writes to theirs and theirRng visible here without a lock.
    // The worker's generator address is only compared, not followed, after its thread has ended.
    worker.join();
    EXPECT_NE(mineRng, theirRng);
    EXPECT_NE(mine, theirs);
}

// Waits on the shared wait objects follow game time or real time as named.
class ShuffleWaiter : public wm::MonoBehaviour {
    WM_COMPONENT(ShuffleWaiter, wm::MonoBehaviour)
public:
    // Each counter rises once for every sequence that gets past its wait, one for scaled time and
    // one for real time.
    int gameDone = 0, realDone = 0;
    wm::Coroutine Game() {
        co_await Quendax::Orlivane::Generic::Yielders::Yielder::waitForSeconds_1F;
        ++gameDone;
    }
    wm::Coroutine Real() {
        co_await Quendax::Orlivane::Generic::Yielders::Yielder::waitForSeconds_RT_1F;
        ++realDone;
    }
};
WM_REGISTER_COMPONENT(ShuffleWaiter)

TEST_F(Shuffles, CachedWaitsServeManySequencesInTheirOwnClock) {
    auto* w = wm::GameObject::Create("w")->AddComponent<ShuffleWaiter>();
    wm::Time::SetTimeScale(0.5f);
    // Three sequences of each kind wait on the same shared object at once, so each needs its own
    // progress rather than one kept in that object.
    for (int i = 0; i < 3; ++i) {
        w->StartCoroutine(w->Game());
        w->StartCoroutine(w->Real());
    }
    Frames(66);  // 1.1 s of real time, 0.55 s of game time
    EXPECT_EQ(w->realDone, 3);
    EXPECT_EQ(w->gameDone, 0);
    // Now 126 frames have run: 2.1 s of real time and 1.05 s of game time at half speed, just past
    // the one-second wait.
    Frames(60);
    EXPECT_EQ(w->gameDone, 3);
}

}  // namespace
