#pragma once
// Object trees to and from JSON: scene files, prefabs, copies made by Instantiate, and the
// inspector dump all pass through here and through each component's `visit`.
//
// An object: {"name", "tag", "layer", "active", "position", "rotation", "scale",
//             "components": [{"type", "enabled", "fields": {...}}], "children": [...]}
// or a prefab instance: {"prefab": "path", with optional name, active and pose overrides}.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace wm {

class GameObject;
class Transform;

// A broken scene or prefab file: the message names the file, the object and the field.
class SceneFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ObjectSerializer {
public:
    // Finds a prefab's JSON by path; empty with `error` set when there is none.
    using PrefabLoader = std::function<std::optional<Json>(const std::string& path, std::string& error)>;
    static void SetPrefabLoader(PrefabLoader loader);

    // Builds the objects of `objects` (an array) under `parent` or at the root of `sceneHandle`.
    // Awake runs once every object exists with its fields set. `file` names the source in errors.
    static std::vector<GameObject*> Load(const Json& objects, Transform* parent, int sceneHandle,
                                         const std::string& file);
    // The same for one object entry (a prefab's), built where it stands rather than copied into a list.
    static GameObject* LoadObject(const Json& entry, Transform* parent, int sceneHandle, const std::string& file);

    // The inspector view of one object: references as scene paths.
    static Json Dump(GameObject* object, bool withChildren);
    static Json DumpComponent(Component* component);

    // A copy of an object tree; references inside the tree point into the copy.
    static GameObject* Clone(GameObject* original, Transform* parent);

    // Parses JSON with comments; throws SceneFileError naming `file`.
    static Json Parse(const std::string& text, const std::string& file);
};

// The usual spelling: a copy of an object, or of a prefab's root object.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
template <class T>
T* Instantiate(T* original, Transform* parent = nullptr) {
    if (!original) return nullptr;
    GameObject* copy = Instantiate(original->gameObject(), parent);
    // The copy's component at the same position as the original's.
    const auto& from = original->gameObject()->components();
    for (size_t i = 0; i < from.size() && copy && i < copy->components().size(); ++i)
        if (from[i].get() == original) return dynamic_cast<T*>(copy->components()[i].get());
    return copy ? copy->GetComponent<T>() : nullptr;
}

}  // namespace wm
