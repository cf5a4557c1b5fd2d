#include "engine/physics/PairDispatcher.h"

namespace wm {

namespace {

const btCollisionObject* ObjectOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// Bullet moves dynamic bodies itself, writing their poses without a revision; static and
// kinematic objects move only as we place them.
bool Still(const btCollisionObject* object) { return object->isStaticOrKinematicObject(); }

}  // namespace

PairDispatcher::PairDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
    setNearCallback(&PairDispatcher::Near);
}

PairDispatcher::Inputs PairDispatcher::InputsOf(const btBroadphasePair& pair, const btDispatcherInfo& info) {
    Inputs in;
    in.objects[0] = ObjectOf(pair.m_pProxy0);
    in.objects[1] = ObjectOf(pair.m_pProxy1);
    for (int i = 0; i < 2; ++i) in.revisions[i] = in.objects[i]->getUpdateRevisionInternal();
    in.timeStep = info.m_timeStep;
    return in;
}

void PairDispatcher::Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto& self = static_cast<PairDispatcher&>(dispatcher);
    if (pair.m_algorithm && self.Unchanged(pair, info)) return;
    defaultNearCallback(pair, dispatcher, info);
    if (pair.m_algorithm) self.Remember(pair, info);
}

bool PairDispatcher::Unchanged(const btBroadphasePair& pair, const btDispatcherInfo& info) const {
    auto it = tested_.find(pair.m_algorithm);
    if (it == tested_.end()) return false;
    const Inputs now = InputsOf(pair, info);
    return Still(now.objects[0]) && Still(now.objects[1]) && it->second == now;
}

void PairDispatcher::Remember(const btBroadphasePair& pair, const btDispatcherInfo& info) {
    const btCollisionObject* a = ObjectOf(pair.m_pProxy0);
    const btCollisionObject* b = ObjectOf(pair.m_pProxy1);
    // Only a pair that was tested just now, between objects that stay where they are put.
    if (Still(a) && Still(b) && needsCollision(a, b))
        tested_[pair.m_algorithm] = InputsOf(pair, info);
    else
        tested_.erase(pair.m_algorithm);
}

}  // namespace wm
