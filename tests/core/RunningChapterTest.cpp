// Which chapter is running: each chapter controller answers while it is loaded, none after.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/puppy/DogLevelManager.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "core/RunningChapter.h"
#include "engine/core/GameObject.h"
#include "lowmem/ReferenceManagerLED.h"
#include "support/EngineFixture.h"

namespace {

class RunningChapterTest : public wm::test::EngineFixture {};

template <class T>
wm::MonoBehaviour* Load(const char* name) {
    // The component is returned as its base type so that loaders for unrelated controllers fit the
    // one function signature in the case table.
    return wm::GameObject::Create(name)->AddComponent<T>();
}

template <class T>
bool RunsAs() {
    // As gives null when the running controller is of another type as well as when none is loaded,
    // so this is true only for an exact answer to "is T running".
    return RunningChapter::As<T>() != nullptr;
}

TEST_F(RunningChapterTest, TheLoadedControllerAnswersUntilItIsDestroyed) {
    struct Case {
        const char* name;
        Chapter chapter;
        std::function<wm::MonoBehaviour*()> load;
        std::function<bool()> runsAsItself;
    };
    // Loading is wrapped in lambdas so that a controller comes into being only when its own case
    // runs. Creating them while the table is built would leave all six loaded together.
    const Case cases[] = {
        {"house", Chapter::House, [] { return Load<ReferenceManager>("house"); }, RunsAs<ReferenceManager>},
        {"low-memory house", Chapter::LowMemoryHouse, [] { return Load<led::ReferenceManagerLED>("led"); },
         RunsAs<led::ReferenceManagerLED>},
        {"hospital", Chapter::Hospital, [] { return Load<ReferenceManager_Hospital>("hospital"); },
         RunsAs<ReferenceManager_Hospital>},
        {"shopping", Chapter::Shopping, [] { return Load<ReferenceManager_Shoping>("shopping"); },
         RunsAs<ReferenceManager_Shoping>},
        {"night", Chapter::Night, [] { return Load<NC_LevelManager>("night"); }, RunsAs<NC_LevelManager>},
        {"puppy", Chapter::Puppy, [] { return Load<DogLevelManager>("puppy"); }, RunsAs<DogLevelManager>},
    };
    for (const Case& c : cases) {
        // This also checks that the case before left nothing registered.
        EXPECT_FALSE(RunningChapter::Which()) << c.name << " before it loads";
        wm::MonoBehaviour* controller = c.load();
        EXPECT_EQ(RunningChapter::Which(), c.chapter) << c.name;
        EXPECT_TRUE(c.runsAsItself()) << c.name;
        // Asking for the normal house controller must fail in the low-memory house too, since that
        // one is a separate chapter with its own controller type.
        EXPECT_EQ(RunningChapter::As<ReferenceManager>() != nullptr, c.chapter == Chapter::House) << c.name;
        // Immediate destruction matters here: the checks below run without a frame in between, so
        // the registration must end together with the object.
        wm::DestroyImmediate(controller->gameObject());
        EXPECT_FALSE(RunningChapter::Which()) << c.name << " after it is destroyed";
        EXPECT_FALSE(RunsAs<ReferenceManager>()) << c.name;
    }
}

TEST_F(RunningChapterTest, WithNoControllerEveryMomentIsIgnored) {
    EXPECT_FALSE(RunningChapter::Which());
    EXPECT_FALSE(RunningChapter::CurrentLevel());
    EXPECT_EQ(RunningChapter::PlayerCamera(), nullptr);
    // These calls have no result to compare. The test passes if each returns normally with no
    // controller loaded, including the item hit that is given a null item.
    RunningChapter::OnThrowObject();
    RunningChapter::PlayTutorial();
    RunningChapter::onItemHit(nullptr);
    RunningChapter::OnGameOver();
}

TEST_F(RunningChapterTest, MomentsReachTheRunningControllerOnly) {
    auto* shopping = wm::GameObject::Create("shopping")->AddComponent<ReferenceManager_Shoping>();
    RunningChapter::OnPositiveButton();
    RunningChapter::PlayTutorial();  // the shopping chapter has no tutorial: ignored
    // The whole list is compared, so a PlayTutorial call that wrongly arrived would appear as an
    // extra entry.
    EXPECT_EQ(shopping->heard, std::vector<std::string>{"OnPositiveButton"});
    // The shopping controller has to go before the next one loads, so that only one chapter is
    // running when the moments are sent.
    wm::DestroyImmediate(shopping->gameObject());

    auto* lowMem = wm::GameObject::Create("led")->AddComponent<led::ReferenceManagerLED>();
    lowMem->currentLevel = 7;
    lowMem->fpsCamera = wm::GameObject::Create("rig");
    RunningChapter::PlayTutorial();
    RunningChapter::OnPositiveButton();  // the low-memory house has no positive button: ignored
    EXPECT_EQ(lowMem->heard, std::vector<std::string>{"PlayTutorial"});
    EXPECT_EQ(RunningChapter::CurrentLevel(), 7);
    // The controller holds its camera in a reference wrapper, while PlayerCamera returns a plain
    // pointer, hence the get().
    EXPECT_EQ(RunningChapter::PlayerCamera(), lowMem->fpsCamera.get());
}

TEST_F(RunningChapterTest, ASecondCopyLeavesTheFirstRegistered) {
    auto* first = wm::GameObject::Create("house")->AddComponent<led::ReferenceManagerLED>();
    wm::GameObject::Create("copy")->AddComponent<led::ReferenceManagerLED>();
    // At this point both copies still exist, because the extra one is removed only during the
    // frame below. The second check shows that its removal doesn't unregister the first.
    EXPECT_EQ(RunningChapter::As<led::ReferenceManagerLED>(), first);
    Frames(1);  // the singleton removes the copy
    EXPECT_EQ(RunningChapter::As<led::ReferenceManagerLED>(), first);
}

}  // namespace
