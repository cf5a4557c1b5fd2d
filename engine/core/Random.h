#pragma once
// The game's one seeded generator: a seed replays a run exactly.
// Integer ranges exclude the upper bound (and give the lower one when both are equal);
// float ranges include both ends.

#include <cstdint>
#include <random>

namespace wm {

class Random {
public:
    static void InitState(uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // in [0, 1]
    static std::mt19937_64& Generator();
    static void Reset() { InitState(0); }
};

}  // namespace wm
