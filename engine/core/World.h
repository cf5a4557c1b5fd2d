#pragma once
// Owns every object, drives the lifecycle callbacks in the documented order, keeps the
// per-type registries and the flat update lists, and holds the loaded scenes' roots.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Scene.h"

namespace wm {

class World {
public:
    // Scenes.
    static int AddScene(std::string name, std::string path, int buildIndex);
    static SceneRecord* FindScene(int handle);
    static std::vector<SceneRecord*> LoadedScenes();  // in load order, without the persistent one
    static int activeScene();
    static void SetActiveScene(int handle);
    static int persistentScene();
    static void DontDestroyOnLoad(GameObject* object);
    // Destroys the scene's objects at once and forgets the scene; `unloaded` runs in
    // between, while the scene can still be asked its name.
    static void RemoveScene(int handle, const std::function<void(Scene)>& unloaded = {});

    // Objects.
    static GameObject* CreateObject(std::string name, Transform* parent, int sceneHandle);
    static void Destroy(Object* object, float delay = 0);
    static void DestroyImmediate(Object* object);
    // An object or component path from a scene root ("Canvas/Panel"), inactive ones included.
    static GameObject* FindByPath(std::string_view path);

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    static std::vector<Component*> FindObjectsOfType(const TypeInfo& type, bool includeInactive);

    // While awake is held, new components wait; a scene load holds it so that every
    // object exists, with its fields set, before the first Awake runs.
    static void HoldAwake();
    static void ReleaseAwake();

    // Frame phases.
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunDestroys();  // end of frame
    static void ApplicationPause(bool paused);
    static void ApplicationQuit();

    static size_t objectCount();
    static void Reset();

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    static void Register(Component* component);
    static void ActivateComponent(Component* component);
    static void DeactivateComponent(Component* component);
    static void SetHierarchyActive(GameObject* object, bool active);
    static void OnParentChanged(GameObject* object, Transform* oldParent);
    static void DestroyObjectNow(GameObject* object);
    static void DestroyComponentNow(Component* component);
    static void QueueStart(MonoBehaviour* behaviour);
    // Destroy without delay was asked for the component, its object or an ancestor.
    static bool DestroyAskedNow(const Component* component);
    static void SetSceneRecursive(GameObject* object, int handle);
    static void ReleaseComponent(Component* component);
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) {
    if constexpr (std::is_base_of_v<Component, T>) {
        for (TypeInfo* type : T::StaticType().SelfAndDerived())
            for (Component* c : type->instances)
                if (!c->destroyRequested() && (includeInactive || c->gameObject()->activeInHierarchy()))
                    return static_cast<T*>(c);
    } else {
        for (Component* c : FindObjectsOfType(Component::StaticType(), includeInactive))
            if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    if constexpr (std::is_base_of_v<Component, T>) {
        for (Component* c : FindObjectsOfType(T::StaticType(), includeInactive)) found.push_back(static_cast<T*>(c));
    } else {
        for (Component* c : FindObjectsOfType(Component::StaticType(), includeInactive))
            if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
    }
    return found;
}

// The usual spellings.
inline void Destroy(Object* object, float delay = 0) { World::Destroy(object, delay); }
inline void DestroyImmediate(Object* object) { World::DestroyImmediate(object); }
inline void DontDestroyOnLoad(GameObject* object) { World::DontDestroyOnLoad(object); }

}  // namespace wm
