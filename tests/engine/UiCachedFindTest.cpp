#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/CachedFind.h"
#include "engine/ui/Canvas.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

using UiCachedFind = EngineFixture;

// A kept answer is asked again after every change a find could see, and only then: a pass over
// an old answer would reach a canvas that is gone or miss one that has come.
TEST_F(UiCachedFind, KeepsInStepWithEveryChangeAFindSees) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a canvas added", [] { GameObject::Create("New")->AddComponent<Canvas>(); }},
        {"its object switched off", [] { World::FindByPath("A/B")->SetActive(false); }},
        {"its parent switched off", [] { World::FindByPath("A")->SetActive(false); }},
        {"a canvas destroyed at once", [] { DestroyImmediate(World::FindByPath("A/B")->GetComponent<Canvas>()); }},
        {"a destruction asked for", [] { Destroy(World::FindByPath("A")); }},
        {"the world reset, a canvas made anew",
         [] {
             Runtime::ResetAll();
             GameObject::Create("Fresh")->AddComponent<Canvas>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime::ResetAll();
        GameObject* a = GameObject::Create("A");
        a->AddComponent<Canvas>();
        GameObject::Create("B", a->transform())->AddComponent<Canvas>();
        CachedFind<Canvas> find;
        ASSERT_EQ(*find.Get(), World::FindObjectsOfType<Canvas>());
        const auto before = find.Get();
        c.change();
        EXPECT_EQ(*find.Get(), World::FindObjectsOfType<Canvas>());
        EXPECT_EQ(before->size(), 2u) << "a list already handed out stays as it was";
    }
}

}  // namespace
}  // namespace wm::test
