// The physics sync's watch over a transform: it must see every change of the world pose,
// pass over changes elsewhere, and survive the hierarchy it last saw going away.

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/TransformWatch.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

class TransformWatches : public EngineFixture {};

// A house with a room holding a chair and a stool, and a yard beside it.
struct Rooms {
    Transform* house = GameObject::Create("House")->transform();
    Transform* room = GameObject::Create("Room", house)->transform();
    Transform* chair = GameObject::Create("Chair", room)->transform();
    Transform* stool = GameObject::Create("Stool", room)->transform();
    Transform* yard = [] {
        Transform* t = GameObject::Create("Yard")->transform();
        t->SetPosition({8, 0, 0});
        return t;
    }();
};

TEST_F(TransformWatches, SeeChangesOfTheChainAndPassOverTheRest) {
    struct Case {
        const char* what;
        std::function<void(Rooms&)> change;
        bool changed;
    };
    const Case cases[] = {
        {"nothing", [](Rooms&) {}, false},
        {"another hierarchy moved", [](Rooms& r) { r.yard->SetPosition({5, 0, 0}); }, false},
        {"a sibling moved", [](Rooms& r) { r.stool->SetLocalPosition({1, 0, 0}); }, false},
        {"the siblings reordered", [](Rooms& r) { r.stool->SetAsFirstSibling(); }, false},
        {"set to where it already was", [](Rooms& r) { r.chair->SetLocalScale({1, 1, 1}); }, false},
        {"moved itself", [](Rooms& r) { r.chair->SetLocalPosition({0, 0, 1}); }, true},
        {"scaled itself", [](Rooms& r) { r.chair->SetLocalScale({2, 1, 1}); }, true},
        {"the root turned", [](Rooms& r) { r.house->SetEulerAngles({0, 30, 0}); }, true},
        {"its parent scaled", [](Rooms& r) { r.room->SetLocalScale({1, 2, 1}); }, true},
        {"moved to another parent", [](Rooms& r) { r.chair->SetParent(r.yard); }, true},
        {"its root given a parent", [](Rooms& r) { r.house->SetParent(r.yard, false); }, true},
        {"moved out of its hierarchy, which then went",
         [](Rooms& r) {
             r.chair->SetParent(r.yard);
             DestroyImmediate(r.house->gameObject());
         },
         true},
        {"moved and moved back", [](Rooms& r) {
             r.chair->SetLocalPosition({0, 0, 1});
             r.chair->SetLocalPosition({0, 0, 0});
         },
         true},  // a change may be reported that left the pose as it was, never the other way
    };
    for (const Case& c : cases) {
        Runtime::ResetAll();
        Rooms rooms;
        TransformWatch watch;
        EXPECT_TRUE(watch.Changed(rooms.chair)) << c.what;  // the first look
        EXPECT_FALSE(watch.Changed(rooms.chair)) << c.what;
        c.change(rooms);
        EXPECT_EQ(watch.Changed(rooms.chair), c.changed) << c.what;
        EXPECT_FALSE(watch.Changed(rooms.chair)) << c.what;  // until it changes again
    }
}

}  // namespace
}  // namespace wm::test
