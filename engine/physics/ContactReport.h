#pragma once
// Inside the physics module only: after each step, finds which pairs of colliders touch or
// overlap, compares with the step before, and sends the enter, stay and exit messages.

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace wm {

class BulletWorld;
class Collider;

class ContactReport {
public:
    void Collect(BulletWorld& world);
    void Deliver();

private:
    enum class Phase { Enter, Stay, Exit };
    struct Contact {
        glm::vec3 point, normal;  // the normal points towards the pair's first collider
        float separation;
        float impulse;
    };
    struct Pair {
        Ref<Collider> first, second;  // first has the lower key
        bool trigger = false;
        glm::vec3 firstVelocity{0}, secondVelocity{0};
        std::vector<Contact> contacts;
    };
    using Key = std::tuple<bool, uint64_t, uint64_t>;  // solids after triggers, then by keys
    struct Event {
        Phase phase;
        Pair pair;
    };
    static void Send(const Event& e, int side);

    std::map<Key, Pair> touching_;
    std::map<Key, Event> events_;
};

}  // namespace wm
