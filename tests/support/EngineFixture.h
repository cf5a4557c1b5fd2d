#pragma once
// Every test starts from a clean world and leaves one behind.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace wm::test {

std::vector<std::string>& Journal();

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::ResetAll();
        Journal().clear();
    }
    void TearDown() override { Runtime::ResetAll(); }
    static void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) Runtime::Frame(dt);
    }
};

// A shared journal of lifecycle calls, as "name.Callback".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

}  // namespace wm::test
