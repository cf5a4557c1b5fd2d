/*
 * Exercises the object pool through a component that writes each pool callback into a shared list,
 * so the tests can compare exact sequences of calls. The pool keeps free copies in lists under the
 * prefab's key and tracks the copies in use in instantiatedObjects. Instantiate takes the last
 * free copy or makes a new one, and Destroy puts it back for reuse. The call list is static and
 * outlives each test, so SetUp clears it.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "core/Pool.h"
#include "engine/core/MonoBehaviour.h"
#include "support/PrefsFixture.h"

namespace {

using ObjectPool::Pool;

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Pooled : public wm::MonoBehaviour, public ObjectPool::IPoolable {
    WM_COMPONENT(Pooled, wm::MonoBehaviour)
public:
    void OnInstantiated() override { Calls().push_back("instantiated"); }
    void OnDestroyed() override { Calls().push_back("destroyed"); }
    void OnPopulated() override { Calls().push_back("populated"); }
};
WM_REGISTER_COMPONENT(Pooled)

class PoolTest : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        Calls().clear();
        prefab = wm::GameObject::Create("Bullet");
        prefab->AddComponent<Pooled>();
        prefab->transform()->SetPosition({1, 2, 3});
    }
    wm::GameObject* prefab = nullptr;
    Pool pool;
};

TEST_F(PoolTest, ACopyThatWasNeverFilledAheadGoesBackAndIsReused) {
    wm::GameObject* first = pool.Instantiate(prefab);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, prefab);
    EXPECT_EQ(first->transform()->position(), glm::vec3(1, 2, 3));
    // A new copy hears "populated" once in its life and "instantiated" each time it is handed out.
    // The reuse below therefore adds no second "populated".
    EXPECT_EQ(Calls(), (std::vector<std::string>{"populated", "instantiated"}));
    pool.Destroy(first);
    EXPECT_TRUE(pool.instantiatedObjects.empty());
    EXPECT_EQ(pool.Instantiate(prefab), first);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"populated", "instantiated", "destroyed", "instantiated"}));
    // Destroy has to find a list for this prefab although PopulatePool never ran, so making the
    // first copy must be enough to set one up.
    EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const std::string& l) { return l.find("no pool") != std::string::npos; }));
}

TEST_F(PoolTest, FillingMakesFreeCopiesThatAreHandedOutLastFirst) {
    pool.PopulatePool(prefab, 0);
    // Filling with zero still creates the entry; without it at() would throw.
    EXPECT_TRUE(pool.pools.at(prefab->key()).empty());
    pool.PopulatePool(prefab, 3);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"populated", "populated", "populated"}));
    // Remembers the copy at the back, because the free list works as a stack and that one must
    // come out first.
    const wm::Object* top = pool.pools.at(prefab->key()).back().get();
    EXPECT_TRUE(pool.instantiatedObjects.empty());
    Calls().clear();
    EXPECT_EQ(pool.Instantiate(prefab), top);
    EXPECT_EQ(Calls(), std::vector<std::string>{"instantiated"});
    EXPECT_EQ(pool.pools.at(prefab->key()).size(), 2u);
}

TEST_F(PoolTest, DestroyedFreeCopiesAreDroppedAndANewOneIsMade) {
    pool.PopulatePool(prefab, 2);
    // The destroyed copies keep their places in the list, so Instantiate has to discard both dead
    // entries before it makes a new object.
    for (const auto& copy : pool.pools.at(prefab->key())) wm::DestroyImmediate(copy.get());
    wm::GameObject* made = pool.Instantiate(prefab);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(pool.pools.at(prefab->key()).empty());
}

TEST_F(PoolTest, WithoutCallbacksNoPooledObjectHearsAnything) {
    pool.PopulatePool(prefab, 1, false);
    // One free copy exists, so this call reuses it and the next has to make one; the silence is
    // checked on both paths.
    wm::GameObject* reused = pool.Instantiate(prefab, false);
    wm::GameObject* made = pool.Instantiate(prefab, false);
    pool.Destroy(reused, false);
    pool.Destroy(made, false);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(PoolTest, PlacementFormsParentFirstThenMoveInWorldSpace) {
    auto* parent = wm::GameObject::Create("Parent")->transform();
    // The offset tells world from local space: if the prefab's (1, 2, 3) were taken as local, the
    // copy would stand at (11, 2, 3).
    parent->SetPosition({10, 0, 0});
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    wm::GameObject* kept = pool.Instantiate(prefab, parent);
    EXPECT_EQ(kept->transform()->parent(), parent);
    EXPECT_EQ(kept->transform()->position(), glm::vec3(1, 2, 3));  // the world pose stays
    wm::GameObject* placed = pool.Instantiate(prefab, glm::vec3(5, 5, 5), turned, parent);
    EXPECT_EQ(placed->transform()->parent(), parent);
    const glm::vec3 at = placed->transform()->position();
    EXPECT_NEAR(at.x, 5, 1e-4f);
    EXPECT_NEAR(at.z, 5, 1e-4f);
    // The dot product of two unit quaternions is 1 when they are equal, which compares the whole
    // turn with one tolerance.
    EXPECT_NEAR(glm::dot(placed->transform()->rotation(), turned), 1, 1e-4f);
}

TEST_F(PoolTest, ComponentsArePooledAsTheirObjectsCopies) {
    auto* component = prefab->GetComponent<Pooled>();
    Pooled* copy = pool.Instantiate(component);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->gameObject(), prefab);
    EXPECT_EQ(pool.GetInstantiatedObjectsOfType<Pooled>(), std::vector<Pooled*>{copy});
    // The copy is tracked as the component that was asked for, so a search for game objects does
    // not find it.
    EXPECT_TRUE(pool.GetInstantiatedObjectsOfType<wm::GameObject>().empty());
    pool.Destroy(copy);
    EXPECT_EQ(pool.Instantiate(component), copy);
}

TEST_F(PoolTest, AbsentObjectsAreReportedAndYieldNothing) {
    // The type is spelled out because nullptr gives the template nothing to deduce it from.
    EXPECT_EQ(pool.Instantiate<wm::GameObject>(nullptr), nullptr);
    pool.PopulatePool<wm::GameObject>(nullptr, 3);
    pool.Destroy(nullptr);
    // A refused call must not leave an empty list behind under some key.
    EXPECT_TRUE(pool.pools.empty());
    for (const char* message : {"Tried to instantiate null via pool", "Tried to populate pool with null object!",
                                "Tried to destroy null via pool"})
        EXPECT_NE(std::find(log.begin(), log.end(), message), log.end()) << message;
}

}  // namespace
