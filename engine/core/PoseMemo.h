#pragma once
// A value worked out from a transform's world pose, kept while that pose stands: while it is
// asked of the same transform (by object key, so a new one in a freed slot is not mistaken for
// it) and that transform's chain stamp has not moved.

#include <cstdint>

#include "engine/core/Transform.h"

namespace wm {

template <class T>
class PoseMemo {
public:
    // The kept value, or `make(t)`'s when there is none yet or the transform or its chain moved.
    template <class Make>
    const T& Get(const Transform& t, Make&& make) {
        const uint64_t key = t.key(), stamp = t.chainStamp();
        if (!kept_ || key != key_ || stamp != stamp_) {
            value_ = make(t);
            key_ = key;
            stamp_ = stamp;
            kept_ = true;
        }
        return value_;
    }

private:
    T value_{};
    uint64_t key_ = 0, stamp_ = 0;
    bool kept_ = false;
};

}  // namespace wm
