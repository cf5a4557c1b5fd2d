#pragma once
// One call that returns every piece of static state to its start, so each test begins
// from a clean world. Engine modules and game folders add their own resets here.

#include <functional>
#include <string>

namespace wm {

class StaticReset {
public:
    // Resets run in the order they were added; returns true so it can initialise a static.
    static bool Add(std::string name, std::function<void()> reset);
    static void ResetAll();
};

}  // namespace wm
