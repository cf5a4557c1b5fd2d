#include "app/MarkerGuidance.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/hud/MiniMapMarker.h"
#include "engine/physics/Collider.h"

namespace wm {

namespace {
float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
}  // namespace

const std::vector<std::string>& MarkerGuidance::ActionLabels() {
    static const std::vector<std::string> labels = {"Throw", "Bandage"};
    return labels;
}

std::optional<MarkerGuidance::Goal> MarkerGuidance::Find(const glm::vec3& from, const std::string& usableTag) {
    const MiniMapMarker* marker = nullptr;
    for (MiniMapMarker* m : World::FindObjectsOfType<MiniMapMarker>())
        if (m->isActiveAndEnabled()) marker = m;
    if (!marker) return std::nullopt;
    const glm::vec3 at = marker->transform()->position();
    Goal goal;
    float best = std::numeric_limits<float>::infinity();
    for (Collider* collider : World::FindObjectsOfType<Collider>()) {
        GameObject* object = collider->gameObject();
        if (!object->CompareTag(usableTag) || !object->activeInHierarchy()) continue;
        const Bounds box = collider->bounds();
        if (!collider->enabled() || Flat(box.center, at) > kNear) continue;
        const float distance = glm::length(box.center - from);
        if (distance >= best) continue;
        best = distance;
        goal = {object, object, box};
    }
    if (goal.usable) return goal;
    return Goal{marker->gameObject(), nullptr, Bounds{at, glm::vec3(0)}};
}

}  // namespace wm
