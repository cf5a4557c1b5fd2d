#pragma once
// An object tree kept as its scene-file fragment (<path>.prefab, one object entry), made
// into live objects each time it is instanced.

#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/FieldVisitor.h"

namespace wm {

class GameObject;
class Transform;

class Prefab {
public:
    static constexpr const char* kKind = "prefab";

    std::string path;
    std::string name;  // the root object's name
    Json object;       // the object entry, as in a scene file
};

// A new copy of the prefab under `parent` (or at the root of the active scene), named
// "<name>(Clone)"; null, with the reason logged, when the fragment does not build.
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);

}  // namespace wm
