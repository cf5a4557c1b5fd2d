#pragma once
// Inside the physics module only: after each step, finds which pairs of colliders touch or
// overlap, compares with the step before, and sends the enter, stay and exit messages.

#include <cstdint>
#include <map>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace wm {

class BulletWorld;
class Collider;
class CollisionReceiver;
class Component;
class GameObject;
class TriggerReceiver;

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
    void Send(const Event& e, int side);
    template <class Receiver, class F>
    void SendTo(Collider* self, const Ref<Collider>& other, F&& call);
    // The component as a receiver of those messages, if it is one.
    template <class Receiver>
    Receiver* ReceiverOf(Component* c);
    // An object's receivers of each kind, in the order of its components.
    struct Receivers {
        std::vector<std::pair<Ref<Component>, TriggerReceiver*>> triggers;
        std::vector<std::pair<Ref<Component>, CollisionReceiver*>> collisions;
        auto& Of(TriggerReceiver*) { return triggers; }
        auto& Of(CollisionReceiver*) { return collisions; }
    };
    Receivers& ReceiversOf(const GameObject* object);

    std::map<Key, Pair> touching_;
    std::map<Key, Event> events_;
    // Whether components of a type are receivers of a kind, by (type, receiver kind).
    std::map<std::pair<const std::type_info*, const std::type_info*>, bool> receives_;
    // The objects' receivers as found while no object's components changed: most steps send
    // the same stays to the same objects.
    std::unordered_map<const GameObject*, Receivers> receivers_;
    uint64_t receiversSeen_ = 0;  // ComponentLists::changes() when they were found
};

}  // namespace wm
