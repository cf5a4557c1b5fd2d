#pragma once
// List helpers of the diaper games: an in-place shuffle drawn from the game's one seeded
// generator, so that a seed replays a run.

#include <cstddef>
#include <utility>

#include "engine/core/Random.h"

namespace DiaperGame::MyExtensions {

// Fisher-Yates from the top; lists of 0 or 1 elements stay as they are.
template <class List>
void ShuffleIt(List& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int k = wm::Random::Range(0, n);
        --n;
        auto value = std::move(list[static_cast<std::size_t>(k)]);
        list[static_cast<std::size_t>(k)] = std::move(list[static_cast<std::size_t>(n)]);
        list[static_cast<std::size_t>(n)] = std::move(value);
    }
}

}  // namespace DiaperGame::MyExtensions
