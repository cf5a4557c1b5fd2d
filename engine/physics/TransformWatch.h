#pragma once
// What a transform and each of its parents held at the last look, so that a sync can tell
// cheaply whether an object moved without working out its world pose.

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace wm {

class Transform;

class TransformWatch {
public:
    // True when the transform or any parent changed its local pose or its parent since the
    // last call (or this is the first); the watch then holds the new state.
    bool Changed(const Transform* t);

private:
    struct Link {
        const Transform* transform;
        const Transform* parent;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    static Link Of(const Transform* t);
    static bool Same(const Link& a, const Link& b);
    std::vector<Link> links_;  // the transform first, then its parents up to the root
};

}  // namespace wm
