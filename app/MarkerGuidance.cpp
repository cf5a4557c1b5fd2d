#include "app/MarkerGuidance.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "chapters/house/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/hud/MiniMapMarker.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"

namespace wm {

namespace {
float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

struct Guide {
    GameObject* object;
    glm::vec3 at;
};

// The end of the house's shown footstep path: where its steps lead.
std::optional<Guide> ShownPathEnd(const ReferenceManager& house) {
    for (const auto& path : house.levelPaths) {
        if (!path || !path->activeInHierarchy()) continue;
        const auto* line = path->GetComponent<LineRenderer>();
        if (line && line->positionCount() > 0)
            return Guide{path.get(), line->GetPositions().back()};
    }
    return std::nullopt;
}

// A usable whose centre another shown usable's box encloses (the mattress under the baby): the
// use-ray aimed at it rests on the other one, so it cannot be used from here.
bool Covered(const Collider& candidate, const std::vector<Collider*>& colliders, const std::string& usableTag) {
    const glm::vec3 centre = candidate.bounds().center;
    for (const Collider* other : colliders) {
        if (other == &candidate || !other->enabled() || other->isTrigger()) continue;
        const GameObject* object = other->gameObject();
        if (!object->CompareTag(usableTag) || !object->activeInHierarchy()) continue;
        if (other->bounds().Contains(centre)) return true;
    }
    return false;
}

// What guides: a mini-map kit's marker, else the house's target, which its corner map points
// at, else the end of the house's shown footstep path.
std::optional<Guide> ShownGuide() {
    const auto* house = ReferenceManager::Instance();
    GameObject* shown = nullptr;
    for (MiniMapMarker* m : World::FindObjectsOfType<MiniMapMarker>())
        if (m->isActiveAndEnabled()) shown = m->gameObject();
    if (!shown && house && house->mapObject && house->mapObject->activeInHierarchy())
        shown = house->mapObject.get();
    if (shown) return Guide{shown, shown->transform()->position()};
    return house ? ShownPathEnd(*house) : std::nullopt;
}
}  // namespace

const std::vector<std::string>& MarkerGuidance::ActionLabels() {
    static const std::vector<std::string> labels = {"Throw", "Bandage"};
    return labels;
}

std::optional<MarkerGuidance::Goal> MarkerGuidance::Find(const glm::vec3& from,
                                                         const std::string& usableTag,
                                                         const std::vector<GameObject*>& tried,
                                                         float near) {
    const auto guide = ShownGuide();
    if (!guide) return std::nullopt;
    const glm::vec3 at = guide->at;
    Goal goal;
    float best = std::numeric_limits<float>::infinity();
    const auto colliders = World::FindObjectsOfType<Collider>();
    for (Collider* collider : colliders) {
        GameObject* object = collider->gameObject();
        if (!object->CompareTag(usableTag) || !object->activeInHierarchy()) continue;
        if (std::find(tried.begin(), tried.end(), object) != tried.end()) continue;
        const Bounds box = collider->bounds();
        if (!collider->enabled() || Flat(box.center, at) > near) continue;
        if (Covered(*collider, colliders, usableTag)) continue;
        // What stands nearest the marker is what it marks; the walk decides between equals.
        const float distance =
            std::round(Flat(box.center, at) * 4) * 100 + glm::length(box.center - from);
        if (distance >= best) continue;
        best = distance;
        goal = {object, object, box, at};
    }
    if (goal.usable) return goal;
    return Goal{guide->object, nullptr, Bounds{at, glm::vec3(0)}, at};
}

}  // namespace wm
