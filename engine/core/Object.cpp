/*
 * Hands each object a table slot, freed ones first, and takes it back on destruction.
 */
#include "engine/core/Object.h"

namespace wm {

Object::Object() {
    auto& t = table_;
    if (t.slots.empty()) t.slots.push_back({});
    if (t.free.empty()) {
        slot_ = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    } else {
        slot_ = t.free.back();
        t.free.pop_back();
    }
    t.slots[slot_].object = this;
    generation_ = t.slots[slot_].generation;
}

Object::~Object() {
    auto& t = table_;
    t.slots[slot_].object = nullptr;
    // Slot 5 at generation 1 comes back as 2, so older Refs miss.
    ++t.slots[slot_].generation;
    t.free.push_back(slot_);
}

}  // namespace wm
