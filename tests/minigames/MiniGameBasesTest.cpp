// The two mini-game singleton bases and the diaper games' shuffle.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "minigames/arcade/MyExtensions.h"
#include "minigames/arcade/Singleton.h"
#include "minigames/arcade/runner/Singleton.h"
#include "support/EngineFixture.h"

namespace {

using wm::test::EngineFixture;

// Checks how two singleton bases find, keep and replace their instance, and that the shuffle keeps
// its elements and is fair and repeatable. ShellLike and RunnerLike are empty components that
// exist to instantiate one base each, and Make puts them on fresh objects. The tests then vary
// creation order, activity and destruction and ask Instance() after each step.
class ShellLike : public DiaperGame::Singleton<ShellLike> {
    WM_COMPONENT_NAMED(ShellLike, DiaperGame::Singleton<ShellLike>, "Tests.ShellLike")
};
WM_REGISTER_COMPONENT(ShellLike)

class RunnerLike : public RunnerGame::Singleton<RunnerLike> {
    WM_COMPONENT_NAMED(RunnerLike, RunnerGame::Singleton<RunnerLike>, "Tests.RunnerLike")
};
WM_REGISTER_COMPONENT(RunnerLike)

// Asks for the shell from its own creation step, before the shell's has run.
class EarlyAsker : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(EarlyAsker, wm::MonoBehaviour, "Tests.EarlyAsker")
public:
    // Keeps what the search gave at this very moment, so the test can look at it after the shell
    // has woken too.
    void Awake() override { found = ShellLike::Instance(); }
    ShellLike* found = nullptr;
};
WM_REGISTER_COMPONENT(EarlyAsker)

template <class T>
T* Make(const std::string& name, bool active = true) {
    // Activity is set before the component is added, so a component made with active false never
    // sees its object active.
    auto* object = wm::GameObject::Create(name);
    object->SetActive(active);
    return object->AddComponent<T>();
}

using MiniGameBases = EngineFixture;

TEST_F(MiniGameBases, ShellBaseKeepsTheFirstAndRemovesASecondCopyAtCreation) {
    ShellLike* first = Make<ShellLike>("first");
    // Held through a Ref, which reads as null once the object is destroyed; a raw pointer would
    // dangle.
    wm::Ref<wm::GameObject> second(Make<ShellLike>("second")->gameObject());
    Frames(1);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(ShellLike::Instance(), first);
}

TEST_F(MiniGameBases, ShellBaseFindsAnObjectWhoseCreationStepHasNotRunYet) {
    wm::World::HoldAwake();  // as a scene load does: every object exists before the first wake
    // Created first so that it wakes first on release. The shell exists by then but has not
    // registered itself, so Instance() has to search the world.
    auto* asker = Make<EarlyAsker>("asker");
    ShellLike* shell = Make<ShellLike>("shell");
    wm::World::ReleaseAwake();
    EXPECT_EQ(asker->found, shell);
    Frames(1);
    EXPECT_EQ(ShellLike::Instance(), shell);
}

// What both bases share: inactive objects are not found, and a destroyed instance reads as
// absent so that the next scene's object is found.
template <class T>
void ExpectsSearchAfterTheSceneGoes() {
    const int scene = wm::World::AddScene("Game", "", 12);
    wm::World::SetActiveScene(scene);
    Make<T>("hidden", false);
    // This empty answer must not be remembered, since the next object has to be found.
    EXPECT_EQ(T::Instance(), nullptr);
    T* first = Make<T>("first");
    EXPECT_EQ(T::Instance(), first);
    // Destroys the scene's objects at once, so first dangles from here on and must not be read.
    wm::World::RemoveScene(scene);
    EXPECT_EQ(T::Instance(), nullptr);
    const int next = wm::World::AddScene("Next", "", 13);
    wm::World::SetActiveScene(next);
    T* again = Make<T>("again");
    EXPECT_EQ(T::Instance(), again);
}

TEST_F(MiniGameBases, BothBasesSearchAgainOnceTheirInstanceIsDestroyed) {
    ExpectsSearchAfterTheSceneGoes<ShellLike>();
    // The first call leaves its last scene in place; that does no harm, as the two types are
    // searched for separately.
    ExpectsSearchAfterTheSceneGoes<RunnerLike>();
}

TEST_F(MiniGameBases, RunnerBaseLeavesDuplicatesAliveAndKeepsTheFirstFound) {
    RunnerLike* first = Make<RunnerLike>("first");
    wm::Ref<wm::GameObject> second(Make<RunnerLike>("second")->gameObject());
    Frames(1);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(RunnerLike::Instance(), first);
    wm::Destroy(first->gameObject());
    // Lets the destruction take effect before the instance is asked for again.
    Frames(1);
    EXPECT_EQ(RunnerLike::Instance(), second->GetComponent<RunnerLike>());
}

TEST_F(MiniGameBases, ShuffleLeavesShortListsAndKeepsEveryElement) {
    std::vector<int> empty, one{7};
    DiaperGame::MyExtensions::ShuffleIt(empty);
    DiaperGame::MyExtensions::ShuffleIt(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<std::string> names{"a", "b", "c", "d", "e"};
    DiaperGame::MyExtensions::ShuffleIt(names);
    // The shuffled order is unknown, so sorting makes a lost or doubled element show up.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

TEST_F(MiniGameBases, ShuffleOfTwoSwapsAboutHalfTheTimeAndASeedReplaysIt) {
    auto swaps = [](uint64_t seed) {
        wm::Random::InitState(seed);
        int swapped = 0;
        for (int i = 0; i < 1000; ++i) {
            std::vector<int> pair{1, 2};
            DiaperGame::MyExtensions::ShuffleIt(pair);
            swapped += pair[0] == 2;
        }
        return swapped;
    };
    const int first = swaps(42);
    // A fair shuffle swaps about 500 of 1000 pairs, with a standard deviation near 16, so these
    // bounds lie five deviations out. The fixed seed gives the same count on each run.
    EXPECT_GT(first, 420);
    EXPECT_LT(first, 580);
    EXPECT_EQ(swaps(42), first);
}

}  // namespace
