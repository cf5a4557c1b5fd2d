/*
 * Moves objects between the live map and the free stacks, both keyed by object key. PopFree takes
 * from a template's stack, the Instantiate templates record the copy as live, and Destroy looks
 * that record up to find the stack it returns to.
 */
#include "core/Pool.h"

#include "engine/core/Log.h"

namespace ObjectPool {

void Pool::Log(std::string_view error) { wm::Log::Error(error); }

IPoolable* Pool::PoolableOf(wm::Object* obj) {
    // A scene object is searched for an IPoolable component, while a component is tested itself.
    if (auto* object = dynamic_cast<wm::GameObject*>(obj)) return object->GetComponent<IPoolable>();
    return dynamic_cast<IPoolable*>(obj);
}

wm::Transform* Pool::TransformOf(wm::Object* obj) {
    if (auto* object = dynamic_cast<wm::GameObject*>(obj)) return object->transform();
    if (auto* component = dynamic_cast<wm::Component*>(obj)) return component->transform();
    return nullptr;
}

bool Pool::TryCallOnPopulated(wm::Object* obj) {
    IPoolable* p = PoolableOf(obj);
    if (p) p->OnPopulated();
    return p != nullptr;
}

bool Pool::TryCallOnInstantiated(wm::Object* obj) {
    IPoolable* p = PoolableOf(obj);
    if (p) p->OnInstantiated();
    return p != nullptr;
}

bool Pool::TryCallOnDestroyed(wm::Object* obj) {
    IPoolable* p = PoolableOf(obj);
    if (p) p->OnDestroyed();
    return p != nullptr;
}

wm::Object* Pool::PopFree(wm::Object* obj) {
    const auto found = pools.find(obj->key());
    if (found == pools.end()) return nullptr;
    auto& stack = found->second;
    while (!stack.empty()) {
        wm::Object* copy = stack.back().get();
        stack.pop_back();
        if (copy) return copy;
    }
    return nullptr;
}

void Pool::Destroy(wm::Object* obj, bool shouldCheckCallbacks) {
    if (!obj) {
        Log("Tried to destroy null via pool");
        return;
    }
    if (shouldCheckCallbacks) TryCallOnDestroyed(obj);
    // Only a recorded live copy goes back, so a second Destroy of the same copy cannot stack it
    // twice.
    const auto live = instantiatedObjects.find(obj->key());
    if (live == instantiatedObjects.end()) return;
    pools[live->second].emplace_back(obj);
    // Erased last, since the line above still reads the template's key from this entry.
    instantiatedObjects.erase(live);
}

}  // namespace ObjectPool
