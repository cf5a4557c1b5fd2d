// The last-created instance rule of the path finder's scene services.

#include <gtest/gtest.h>

#include "player/TemporalSingleton.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

// A minimal service that records how often Init ran and whether Me() already returned this object
// at that time.
class Service : public TemporalSingleton<Service> {
    WM_COMPONENT(Service, TemporalSingleton<Service>)
public:
    int inits = 0;
    bool registeredAtInit = false;

protected:
    void Init() override {
        ++inits;
        registeredAtInit = Me() == this;
    }
};
WM_REGISTER_COMPONENT(Service)

using TemporalSingletonBase = EngineFixture;

Service* MakeService(const char* name) {
    return GameObject::Create(name)->AddComponent<Service>();
}

TEST_F(TemporalSingletonBase, TheLastCreatedIsTheInstanceUntilItIsDestroyed) {
    EXPECT_EQ(Service::Me(), nullptr);
    Service* first = MakeService("first");
    Service* second = MakeService("second");
    EXPECT_EQ(Service::Me(), second);

    // A Ref compares equal to null once its object is destroyed, which a raw pointer cannot show.
    Ref<Service> firstRef(first);
    DestroyImmediate(first->gameObject());
    EXPECT_EQ(firstRef, nullptr);
    // Destroying an older copy must not clear the registration of the newer one.
    EXPECT_EQ(Service::Me(), second);

    Service* third = MakeService("third");
    Ref<Service> thirdRef(third);
    DestroyImmediate(second->gameObject());
    EXPECT_EQ(Service::Me(), third) << "destroying an unregistered copy leaves the instance";
    DestroyImmediate(third->gameObject());
    EXPECT_EQ(Service::Me(), nullptr);
}

TEST_F(TemporalSingletonBase, DestroyingTheInstanceLeavesNoneEvenWhileAnOlderCopyRuns) {
    Service* older = MakeService("older");
    Service* newer = MakeService("newer");
    DestroyImmediate(newer->gameObject());
    // There is no fallback: the older copy is still alive but is not made the instance again, so
    // callers must be ready for null.
    EXPECT_EQ(Service::Me(), nullptr);
    EXPECT_NE(Ref<Service>(older), nullptr);
}

TEST_F(TemporalSingletonBase, InitRunsOnceAtCreationWithTheInstanceAlreadySet) {
    Service* s = MakeService("service");
    // Several frames pass to show that Init belongs to creation and is not repeated by the frame
    // loop.
    Frames(3);
    EXPECT_EQ(s->inits, 1);
    EXPECT_TRUE(s->registeredAtInit);
}

}  // namespace
}  // namespace wm::test
