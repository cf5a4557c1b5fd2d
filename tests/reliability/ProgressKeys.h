#pragma once
// The saved keys a restart may never lower: story position, completed levels, tutorial and
// first-run marks, counters. One list for every test that kills the game.

#include <string>

#include <nlohmann/json.hpp>

namespace wm::test {

class ProgressKeys {
public:
    // Fails the test for each forward-only key of `before` that `after` holds lower; the level
    // within a plan counts only while the plan itself has not moved on.
    static void ExpectNotLower(const nlohmann::json& before, const nlohmann::json& after,
                               const std::string& where);
};

}  // namespace wm::test
