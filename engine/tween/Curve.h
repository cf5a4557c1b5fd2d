#pragma once
// A custom ease drawn as keys of (time, value), joined by straight lines; scene files can
// set one as a list of keys.

#include <vector>

#include "engine/core/FieldVisitor.h"

namespace wm {

class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        void visit(FieldVisitor& v) {
            v.field("time", time);
            v.field("value", value);
        }
    };

    Curve() = default;
    Curve(std::vector<Key> keys);

    // The value at t; before the first key and after the last, the end keys' values.
    // A curve without keys is the straight line from (0, 0) to (1, 1).
    float Evaluate(float t) const;
    const std::vector<Key>& keys() const { return keys_; }

    void visit(FieldVisitor& v);

private:
    void SortKeys();
    std::vector<Key> keys_;
};

}  // namespace wm
