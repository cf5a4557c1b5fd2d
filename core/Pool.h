#pragma once
// An object pool: free copies of template objects (scene objects or components) kept for
// reuse, and the copies handed out, each with the template it was made from. A copy handed
// out goes back with Destroy; one destroyed by other means while free is dropped later.

#include <map>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/IPoolable.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSerializer.h"

namespace ObjectPool {

class Pool {
public:
    // Keyed by each object's identity; a stack's top is its last entry.
    std::map<uint64_t, std::vector<wm::Ref<wm::Object>>> pools;
    std::map<uint64_t, uint64_t> instantiatedObjects;  // live copy -> its template

    template <class T>
    T* Instantiate(T* obj, bool shouldCheckCallbacks = true);
    template <class T>
    T* Instantiate(T* obj, wm::Transform* parent, bool shouldCheckCallbacks = true);
    template <class T>
    T* Instantiate(T* obj, glm::vec3 position, glm::quat rotation, bool shouldCheckCallbacks = true);
    template <class T>
    T* Instantiate(T* obj, glm::vec3 position, glm::quat rotation, wm::Transform* parent,
                   bool shouldCheckCallbacks = true);
    template <class T>
    void PopulatePool(T* obj, int count, bool shouldCheckCallbacks = true) {
        PopulatePool(obj, count, nullptr, shouldCheckCallbacks);
    }
    template <class T>
    void PopulatePool(T* obj, int count, wm::Transform* parent, bool shouldCheckCallbacks = true);
    // The live copies that are a T, in the order they were first made.
    template <class T>
    std::vector<T*> GetInstantiatedObjectsOfType() const;

    // Takes a live copy back. A copy of a template that was never filled ahead gets its
    // template's stack made here, so every copy can go back.
    void Destroy(wm::Object* obj, bool shouldCheckCallbacks = true);
    static bool TryCallOnPopulated(wm::Object* obj);
    static bool TryCallOnInstantiated(wm::Object* obj);
    static bool TryCallOnDestroyed(wm::Object* obj);

private:
    static IPoolable* PoolableOf(wm::Object* obj);
    static wm::Transform* TransformOf(wm::Object* obj);
    // The next free copy of `obj` that still exists, dropping destroyed ones; null when none.
    wm::Object* PopFree(wm::Object* obj);
    static void Log(std::string_view error);
    template <class T>
    static T* Copy(T* obj, wm::Transform* parent) {
        return wm::Instantiate(obj, parent);
    }
};

template <class T>
T* Pool::Instantiate(T* obj, bool shouldCheckCallbacks) {
    if (!obj) {
        Log("Tried to instantiate null via pool");
        return nullptr;
    }
    T* copy = static_cast<T*>(PopFree(obj));
    if (!copy) {
        copy = Copy(obj, nullptr);
        if (shouldCheckCallbacks) {
            TryCallOnPopulated(copy);
            TryCallOnInstantiated(copy);
        }
    } else if (shouldCheckCallbacks) {
        TryCallOnInstantiated(copy);
    }
    instantiatedObjects.emplace(copy->key(), obj->key());
    return copy;
}

template <class T>
T* Pool::Instantiate(T* obj, wm::Transform* parent, bool shouldCheckCallbacks) {
    T* copy = Instantiate(obj, shouldCheckCallbacks);
    if (wm::Transform* t = copy ? TransformOf(copy) : nullptr) t->SetParent(parent, true);
    return copy;
}

template <class T>
T* Pool::Instantiate(T* obj, glm::vec3 position, glm::quat rotation, bool shouldCheckCallbacks) {
    T* copy = Instantiate(obj, shouldCheckCallbacks);
    if (wm::Transform* t = copy ? TransformOf(copy) : nullptr) {
        t->SetPosition(position);
        t->SetRotation(rotation);
    }
    return copy;
}

template <class T>
T* Pool::Instantiate(T* obj, glm::vec3 position, glm::quat rotation, wm::Transform* parent,
                     bool shouldCheckCallbacks) {
    T* copy = Instantiate(obj, parent, shouldCheckCallbacks);
    if (wm::Transform* t = copy ? TransformOf(copy) : nullptr) {
        t->SetPosition(position);
        t->SetRotation(rotation);
    }
    return copy;
}

template <class T>
void Pool::PopulatePool(T* obj, int count, wm::Transform* parent, bool shouldCheckCallbacks) {
    if (!obj) {
        Log("Tried to populate pool with null object!");
        return;
    }
    auto& stack = pools[obj->key()];
    for (int i = 0; i < count; ++i) {
        T* copy = Copy(obj, parent);
        if (shouldCheckCallbacks) TryCallOnPopulated(copy);
        stack.emplace_back(copy);
    }
}

template <class T>
std::vector<T*> Pool::GetInstantiatedObjectsOfType() const {
    std::vector<T*> found;
    for (const auto& [key, from] : instantiatedObjects)
        if (auto* copy = dynamic_cast<T*>(wm::Object::FromKey(key))) found.push_back(copy);
    return found;
}

}  // namespace ObjectPool
