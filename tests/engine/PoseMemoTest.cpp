// A value kept by a transform's pose: kept while the transform and its chain stand, made again
// when either moves or another transform is asked, even one at the same stamp.

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/PoseMemo.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

class PoseMemos : public EngineFixture {};

// A lamp on a desk in a room; a second lamp stands alone and never moves.
struct Room {
    Transform* room = GameObject::Create("Room")->transform();
    Transform* desk = GameObject::Create("Desk", room)->transform();
    Transform* lamp = GameObject::Create("Lamp", desk)->transform();
    Transform* book = GameObject::Create("Book", desk)->transform();
    Transform* other = GameObject::Create("Other")->transform();
};

TEST_F(PoseMemos, KeepTheValueWhileTheTransformAndItsChainStand) {
    struct Case {
        const char* what;
        Transform* Room::*first;                  // the transform asked first
        std::function<Transform*(Room&)> change;  // returns the transform asked next
        bool madeAgain;
    };
    const Case cases[] = {
        {"nothing", &Room::lamp, [](Room& r) { return r.lamp; }, false},
        {"a sibling moved", &Room::lamp, [](Room& r) { r.book->SetLocalPosition({1, 0, 0}); return r.lamp; }, false},
        {"set where it was", &Room::lamp, [](Room& r) { r.lamp->SetLocalPosition({0, 1, 0}); return r.lamp; }, false},
        {"moved itself", &Room::lamp, [](Room& r) { r.lamp->SetLocalPosition({0, 2, 0}); return r.lamp; }, true},
        {"its parent turned", &Room::lamp, [](Room& r) { r.desk->SetEulerAngles({0, 90, 0}); return r.lamp; }, true},
        {"its root moved", &Room::lamp, [](Room& r) { r.room->SetPosition({3, 0, 0}); return r.lamp; }, true},
        {"moved to another parent", &Room::lamp, [](Room& r) { r.lamp->SetParent(r.other); return r.lamp; }, true},
        {"another transform at the same stamp", &Room::other,
         [](Room& r) {
             Transform* twin = GameObject::Create("Twin")->transform();
             EXPECT_EQ(twin->chainStamp(), r.other->chainStamp());
             return twin;
         },
         true},
    };
    for (const Case& c : cases) {
        Runtime::ResetAll();
        Room room;
        room.lamp->SetLocalPosition({0, 1, 0});
        Transform* first = room.*c.first;
        PoseMemo<glm::vec3> memo;
        int made = 0;
        auto make = [&](const Transform& t) {
            ++made;
            return t.position();
        };
        EXPECT_EQ(memo.Get(*first, make), first->position()) << c.what;
        EXPECT_EQ(memo.Get(*first, make), first->position()) << c.what;
        ASSERT_EQ(made, 1) << c.what;
        Transform* asked = c.change(room);
        EXPECT_EQ(memo.Get(*asked, make), asked->position()) << c.what;
        EXPECT_EQ(made, c.madeAgain ? 2 : 1) << c.what;
    }
}

}  // namespace
}  // namespace wm::test
