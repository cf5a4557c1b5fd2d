/*
 * Turns the contacts in Bullet's manifolds into enter, stay and exit messages. Collect gathers the
 * pairs that touch now, compares them with those of its previous run in touching_, and queues one
 * event per pair in events_. Deliver then empties that queue and sends each event to both sides,
 * first to the collider's own object and then to its rigid body's. Receivers run arbitrary code,
 * so colliders, objects and components are held as Ref and tested again right before use.
 */
#include "engine/physics/ContactReport.h"

#include <typeinfo>

#include "engine/core/ComponentLists.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionReceiver.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerReceiver.h"

namespace wm {

namespace {

// Solids count as touching within this gap, as resting contacts hover about it.
constexpr float kContactGap = 0.01f;

// Uses the velocity saved before the step, as the solver may already have changed the current one.
// A collider with no body, or whose body has no slot, counts as at rest.
glm::vec3 VelocityOf(BulletWorld& world, const Collider* c) {
    if (Rigidbody* rb = c->attachedRigidbody())
        if (BodySlot* b = world.Find(rb)) return b->preStepVelocity;
    return glm::vec3(0);
}

// The objects a side's messages go to: the collider's own, then its rigid body's.
struct Targets {
    Ref<GameObject> objects[2];
    int count = 0;
};
Targets TargetsOf(Collider* c) {
    Targets targets{{c->gameObject()}, 1};
    // The body's object is added only when it differs from the collider's own; otherwise each
    // receiver there would hear every message twice.
    if (Rigidbody* rb = c->attachedRigidbody())
        if (rb->gameObject() != c->gameObject()) targets.objects[targets.count++] = rb->gameObject();
    return targets;
}

}  // namespace

template <class Receiver>
Receiver* ContactReport::ReceiverOf(Component* c) {
    // Most components receive nothing, and a cross-cast that fails costs far more than
    // asking once per type.
    auto [known, fresh] = receives_.try_emplace({&typeid(*c), &typeid(Receiver)}, true);
    if (!known->second) return nullptr;
    auto* r = dynamic_cast<Receiver*>(c);
    // Whether the cast succeeds depends only on the component's type, so the first result holds
    // for all later ones. Receivers are still cast each time, because the pointer differs per
    // object.
    if (fresh) known->second = r != nullptr;
    return r;
}

ContactReport::Receivers& ContactReport::ReceiversOf(const GameObject* object) {
    if (receiversSeen_ != ComponentLists::changes()) {
        receivers_.clear();
        receiversSeen_ = ComponentLists::changes();
    }
    // An object without receivers keeps its empty entry, so it is not scanned again until the
    // change count moves.
    auto [it, fresh] = receivers_.try_emplace(object);
    Receivers& found = it->second;
    if (!fresh) return found;
    for (const auto& c : object->components()) {
        const Ref<Component> component(c.get());
        if (!component) continue;
        if (auto* r = ReceiverOf<TriggerReceiver>(c.get())) found.triggers.emplace_back(component, r);
        if (auto* r = ReceiverOf<CollisionReceiver>(c.get())) found.collisions.emplace_back(component, r);
    }
    return found;
}

template <class Receiver, class F>
void ContactReport::SendTo(Collider* self, const Ref<Collider>& other, F&& call) {
    const Targets targets = TargetsOf(self);
    for (int i = 0; i < targets.count; ++i) {
        const Ref<GameObject>& target = targets.objects[i];
        if (!target || !target->activeInHierarchy()) continue;
        // A receiver may add components or destroy them: one destroyed is passed over, one added
        // hears the next message.
        const auto& receivers = ReceiversOf(target.get()).Of(static_cast<Receiver*>(nullptr));
        for (const auto& [component, receiver] : receivers) {
            // Tested before each call, since the previous receiver may have destroyed the other
            // collider; the remaining receivers and targets then hear nothing.
            if (!other) return;
            if (component) call(*receiver);
        }
    }
}

void ContactReport::Collect(BulletWorld& world) {
    std::map<Key, Pair> now;
    btCollisionDispatcher& dispatcher = *static_cast<btCollisionDispatcher*>(world.dynamics().getDispatcher());
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            // Looked up per point, not per manifold: a body can carry several colliders, and the
            // point's index tells which one was hit.
            ColliderSlot* a = world.ColliderOf(m->getBody0(), pt.m_index0);
            ColliderSlot* b = world.ColliderOf(m->getBody1(), pt.m_index1);
            if (!a || !b || a == b) continue;
            const bool trigger = a->trigger || b->trigger;
            // Triggers need real contact, solids only nearness: at a distance of 0.005 two solids
            // touch, but a trigger does not fire yet.
            if (pt.getDistance() > (trigger ? 0.0f : kContactGap)) continue;
            // Ordering by key gives a pair the same map key whichever body Bullet lists first.
            // Without it, a swap between steps would read as an exit and an enter.
            const bool swap = b->collider->key() < a->collider->key();
            Collider* first = swap ? b->collider : a->collider;
            Collider* second = swap ? a->collider : b->collider;
            Pair& pair = now[Key{!trigger, first->key(), second->key()}];
            if (!pair.first) {
                pair.first = first;
                pair.second = second;
                pair.trigger = trigger;
                pair.firstVelocity = VelocityOf(world, first);
                pair.secondVelocity = VelocityOf(world, second);
            }
            if (trigger) continue;
            // Bullet's normal points from body 1 towards body 0.
            const glm::vec3 n = ToGlm(pt.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
            const glm::vec3 point = (ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB())) * 0.5f;
            pair.contacts.push_back({point, n, pt.getDistance(), pt.getAppliedImpulse()});
        }
    }
    for (auto& [key, pair] : now) events_[key] = {touching_.contains(key) ? Phase::Stay : Phase::Enter, pair};
    for (auto& [key, pair] : touching_) {
        if (now.contains(key)) continue;
        // A collider that left the world (disabled, destroyed) parts without a message.
        if (!pair.first || !pair.second || !world.Find(pair.first.get()) || !world.Find(pair.second.get())) continue;
        Pair parted = pair;
        // With no contacts left, the impulse that Send adds up for an exit stays zero.
        parted.contacts.clear();
        events_[key] = {Phase::Exit, parted};
    }
    touching_ = std::move(now);
}

void ContactReport::Deliver() {
    // Moved out first, so that the loop walks a map of its own whatever receivers do to events_.
    auto events = std::move(events_);
    events_.clear();
    for (const auto& [key, e] : events)
        for (int side = 0; side < 2; ++side) Send(e, side);
}

void ContactReport::Send(const Event& e, int side) {
    const Pair& p = e.pair;
    const Ref<Collider>& self = side == 0 ? p.first : p.second;
    const Ref<Collider>& other = side == 0 ? p.second : p.first;
    if (!self || !other) return;
    if (p.trigger) {
        SendTo<TriggerReceiver>(self.get(), other, [&](TriggerReceiver& r) {
            if (e.phase == Phase::Enter) r.OnTriggerEnter(other.get());
            else if (e.phase == Phase::Stay) r.OnTriggerStay(other.get());
            else r.OnTriggerExit(other.get());
        });
        return;
    }
    Collision c;
    c.collider = other;
    Rigidbody* rb = other->attachedRigidbody();
    c.rigidbody = rb;
    c.transform = rb ? rb->transform() : other->transform();
    c.gameObject = rb ? rb->gameObject() : other->gameObject();
    // If the first moves at 3 along X and the second rests, the first is told -3 and the second
    // +3.
    c.relativeVelocity = side == 0 ? p.secondVelocity - p.firstVelocity : p.firstVelocity - p.secondVelocity;
    const float sign = side == 0 ? 1.0f : -1.0f;
    for (const Contact& k : p.contacts) {
        c.contacts.push_back({k.point, k.normal * sign, self, other, k.separation});
        // Normals point towards the first collider, so two contacts with impulses 2 and 3 along +Y
        // give it +5 in Y and the second -5.
        c.impulse += k.normal * (k.impulse * sign);
    }
    SendTo<CollisionReceiver>(self.get(), other, [&](CollisionReceiver& r) {
        if (e.phase == Phase::Enter) r.OnCollisionEnter(c);
        else if (e.phase == Phase::Stay) r.OnCollisionStay(c);
        else r.OnCollisionExit(c);
    });
}

}  // namespace wm
