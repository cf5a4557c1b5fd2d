#pragma once
// Inside the physics module only: Bullet's collision dispatcher, which passes over a pair of
// static or kinematic objects that neither moved nor changed shape since its contacts were last
// worked out. The same shapes at the same poses give the same contacts, and Bullet's own test
// would only write them again; a standing player's trigger over the floor is tested once.
// An object's revision tells: Bullet moves it on with each new pose or shape, and whoever
// changes a shape in place (a compound's child moved) must place the object again.

#include <unordered_map>

#include <btBulletCollisionCommon.h>

namespace wm {

class PairDispatcher final : public btCollisionDispatcher {
public:
    explicit PairDispatcher(btCollisionConfiguration* config);

private:
    // What a pair's contacts were worked out from.
    struct Inputs {
        const btCollisionObject* objects[2] = {};
        int revisions[2] = {};  // each object's
        btScalar timeStep = 0;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };
    static Inputs InputsOf(const btBroadphasePair& pair, const btDispatcherInfo& info);
    static void Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    // Whether the pair's contacts already stand as a test now would leave them.
    bool Unchanged(const btBroadphasePair& pair, const btDispatcherInfo& info) const;
    void Remember(const btBroadphasePair& pair, const btDispatcherInfo& info);

    // By the pair's algorithm: every algorithm a pair holds is made in Near, which writes or
    // erases its entry at once, so an entry left by a freed one is never read for another pair.
    std::unordered_map<const btCollisionAlgorithm*, Inputs> tested_;
};

}  // namespace wm
