/*
 * Keeps keys sorted by time, after construction and after reading, so that Evaluate can find the
 * two around t by binary search.
 */
#include "engine/tween/Curve.h"

#include <algorithm>

namespace wm {

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) { SortKeys(); }

void Curve::SortKeys() {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float Curve::Evaluate(float t) const {
    if (keys_.empty()) return t;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The end checks above guarantee a key on both sides. For keys sharing a time, the last one
    // given wins at that time, making a step.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Key& k) { return x < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    return span <= 0 ? b.value : a.value + (b.value - a.value) * (t - a.time) / span;
}

void Curve::visit(FieldVisitor& v) {
    v.field("keys", keys_);
    if (v.reading()) SortKeys();
}

}  // namespace wm
