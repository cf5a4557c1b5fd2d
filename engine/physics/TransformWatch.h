#pragma once
// Whether a transform's world pose may have changed since the last look, by the transforms'
// change stamps: a hierarchy in which nothing moved costs one look at its root.

#include <cstdint>

#include "engine/core/Ref.h"

namespace wm {

class Transform;

class TransformWatch {
public:
    // True when the transform or any parent changed its local pose or its parent since the
    // last call (or this is the first, or the watch is given another transform).
    bool Changed(const Transform* t);

private:
    const Transform* transform_ = nullptr;
    Ref<const Transform> root_;  // its root at the last call
    uint64_t seen_ = 0;          // the change count at the last call
};

}  // namespace wm
