#include "engine/physics/TransformWatch.h"

#include "engine/core/Transform.h"

namespace wm {

TransformWatch::Link TransformWatch::Of(const Transform* t) {
    return {t, t->parent(), t->localPosition(), t->localRotation(), t->localScale()};
}

bool TransformWatch::Same(const Link& a, const Link& b) {
    return a.transform == b.transform && a.parent == b.parent && a.position == b.position &&
           a.rotation == b.rotation && a.scale == b.scale;
}

bool TransformWatch::Changed(const Transform* t) {
    bool same = !links_.empty();
    size_t depth = 0;
    for (const Transform* level = t; level && same; level = level->parent(), ++depth)
        same = depth < links_.size() && Same(links_[depth], Of(level));
    // Each link names its parent, so matching links all the way make the same chain.
    if (same) return false;
    links_.clear();
    for (const Transform* level = t; level; level = level->parent()) links_.push_back(Of(level));
    return true;
}

}  // namespace wm
