/*
 * Checks the lifetime rules of the singleton base with a small manager type and a subclass of it.
 * The first copy becomes the instance at once, while a later copy stays alive until the frame ends
 * and takes its whole object with it. Tests hold doomed objects through wm::Ref, which compares
 * equal to null after destruction, and call Frames(1) to let the removal happen.
 */
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "support/EngineFixture.h"

namespace {

using wm::test::EngineFixture;

// The class passes itself as the template argument, so Instance() returns a TestManager without a
// cast.
class TestManager : public Singleton<TestManager> {
    WM_COMPONENT(TestManager, Singleton<TestManager>)
};
WM_REGISTER_COMPONENT(TestManager)

// A subclass is not the manager itself: the base removes it.
class DerivedManager : public TestManager {
    WM_COMPONENT(DerivedManager, TestManager)
};
WM_REGISTER_COMPONENT(DerivedManager)

using SingletonBase = EngineFixture;

TestManager* MakeManager(const std::string& name) {
    return wm::GameObject::Create(name)->AddComponent<TestManager>();
}

TEST_F(SingletonBase, TheFirstCopyStaysAndALaterOneRemovesItsObjectAtEndOfFrame) {
    TestManager* first = MakeManager("first");
    wm::Ref<wm::GameObject> second(MakeManager("second")->gameObject());
    EXPECT_EQ(TestManager::Instance(), first);
    EXPECT_NE(second, nullptr);
    Frames(1);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(TestManager::Instance(), first);
}

TEST_F(SingletonBase, APersistentInstanceOutlivesTheCopyANewSceneBrings) {
    TestManager* kept = MakeManager("kept");
    wm::DontDestroyOnLoad(kept->gameObject());
    // The manager was made before this scene exists, and the copy is created after the scene
    // becomes active, as when a loaded scene brings its own manager.
    const int next = wm::World::AddScene("Next", "", 1);
    wm::World::SetActiveScene(next);
    wm::Ref<wm::GameObject> copy(MakeManager("copy")->gameObject());
    Frames(1);
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(TestManager::Instance(), kept);
}

TEST_F(SingletonBase, InstanceIsAbsentUntilOneIsLoadedAndAfterItsSceneGoes) {
    EXPECT_EQ(TestManager::Instance(), nullptr);
    const int scene = wm::World::AddScene("Menu", "", 8);
    wm::World::SetActiveScene(scene);
    TestManager* manager = MakeManager("manager");
    EXPECT_EQ(TestManager::Instance(), manager);
    wm::World::RemoveScene(scene);
    // No frame runs after the scene is removed, so the instance must clear straight away. The slot
    // is then free for the new manager below.
    EXPECT_EQ(TestManager::Instance(), nullptr);
    TestManager* again = MakeManager("again");
    EXPECT_EQ(TestManager::Instance(), again);
}

TEST_F(SingletonBase, ASubclassOfTheManagerRemovesItself) {
    // No other manager exists in this test, so the object is removed because of its derived type
    // and not because it is a duplicate.
    wm::Ref<wm::GameObject> derived(wm::GameObject::Create("derived")->AddComponent<DerivedManager>()->gameObject());
    Frames(1);
    EXPECT_EQ(derived, nullptr);
}

}  // namespace
