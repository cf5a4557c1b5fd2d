/*
 * Builds live objects from a prefab's stored entry through ObjectSerializer; the second overload
 * places what the first one made.
 */
#include "engine/resources/Prefab.h"

#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/World.h"

namespace wm {

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent) {
    if (!prefab) return nullptr;
    // A parent decides the scene, so a child never lands in a different one from it.
    const int scene = parent ? parent->gameObject()->sceneHandle() : World::activeScene();
    try {
        GameObject* made = ObjectSerializer::LoadObject(prefab->object, parent, scene, prefab->path);
        made->SetName(made->name() + "(Clone)");
        return made;
    } catch (const SceneFileError& e) {
        Log::Error(std::string("resources: prefab does not build: ") + e.what());
        return nullptr;
    }
}

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    GameObject* made = Instantiate(prefab, parent);
    if (made) {
        // Applied after the build, so these win over the root's own values in the fragment.
        made->transform()->SetPosition(position);
        made->transform()->SetRotation(rotation);
    }
    return made;
}

}  // namespace wm
