/*
 * Keeps the resets in a function-local list, so a static initialiser in another source file can
 * add to it before main starts.
 */
#include "engine/core/StaticReset.h"

#include <utility>
#include <vector>

namespace wm {

namespace {
struct Entry {
    std::string name;
    std::function<void()> reset;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace

bool StaticReset::Add(std::string name, std::function<void()> reset) {
    for (auto& e : Entries())
        if (e.name == name) {
            // A repeated name swaps the callback but keeps its first place in the order.
            e.reset = std::move(reset);
            return true;
        }
    Entries().push_back({std::move(name), std::move(reset)});
    return true;
}

void StaticReset::ResetAll() {
    for (auto& e : Entries()) e.reset();
}

}  // namespace wm
