// Scene files name classes: every class the game registers must be told apart by its name.

#include <gtest/gtest.h>

#include "engine/core/TypeInfo.h"

namespace {

TEST(TypeNames, TheGameRegistersNoTwoClassesUnderOneName) {
    EXPECT_EQ(wm::TypeInfo::NameClashes(wm::TypeInfo::All()), std::vector<std::string>{});
}

TEST(TypeNames, OnlyATemplatesInstancesMayShareItsName) {
    auto make = [](const char* name, bool shared) {
        auto* t = new wm::TypeInfo();  // not registered: the game's registry stays as it is
        t->name = name;
        t->sharedName = shared;
        return t;
    };
    std::vector<wm::TypeInfo*> types{make("UIManager", false), make("RunnerGame.UIManager", false),
                                     make("Singleton", true),  make("Singleton", true),
                                     make("LevelManager", false), make("LevelManager", false)};
    EXPECT_EQ(wm::TypeInfo::NameClashes(types), std::vector<std::string>{"LevelManager"});
    for (auto* t : types) delete t;
}

}  // namespace
