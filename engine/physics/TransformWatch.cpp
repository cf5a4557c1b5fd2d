#include "engine/physics/TransformWatch.h"

#include "engine/core/Transform.h"

namespace wm {

bool TransformWatch::Changed(const Transform* t) {
    const uint64_t now = Transform::changeCount();
    if (t == transform_) {
        if (now == seen_) return false;
        // A move out of the hierarchy stamps the old root's subtree, and a root that gets a
        // parent stamps itself, so an unchanged root stamp means the same unmoved chain.
        const Transform* root = root_.get();
        if (root && root->subtreeStamp() <= seen_) {
            seen_ = now;
            return false;
        }
    }
    const bool changed = t != transform_ || t->chainStamp() > seen_;
    const Transform* root = t;
    while (root->parent()) root = root->parent();
    transform_ = t;
    root_ = root;
    seen_ = now;
    return changed;
}

}  // namespace wm
