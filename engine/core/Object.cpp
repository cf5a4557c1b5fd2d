/*
 * Gives each object a slot number and generation in one shared table, where FromSlot looks them
 * up. Freed slots are reused, last freed first.
 */
#include "engine/core/Object.h"

#include <vector>

namespace wm {

namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct SlotTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used: a null Ref
    std::vector<uint32_t> free;
};
SlotTable& Table() {
    static SlotTable table;
    return table;
}
}  // namespace

Object::Object() {
    auto& t = Table();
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
    auto& t = Table();
    t.slots[slot_].object = nullptr;
    // Outdates every Ref to this object: after slot 5 of generation 1 is freed, a lookup of (5, 1)
    // finds generation 2 and gives null.
    ++t.slots[slot_].generation;
    t.free.push_back(slot_);
}

Object* Object::FromSlot(uint32_t slot, uint32_t generation) {
    auto& t = Table();
    if (slot == 0 || slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

}  // namespace wm
