#pragma once
// Base of everything that lives in a scene. Each object holds a slot in a table with a
// generation, so a Ref to a destroyed object reads as absent instead of dangling.

#include <cstdint>
#include <string>
#include <vector>

namespace wm {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }
    // Unique for the object's lifetime and never reused in a run.
    uint64_t key() const { return (static_cast<uint64_t>(generation_) << 32) | slot_; }
    int GetInstanceID() const { return static_cast<int>(slot_); }

    virtual const std::string& GetName() const = 0;

    // Live object in a slot, or null when the generation no longer matches. Inline: every
    // Ref read comes through here.
    static Object* FromSlot(uint32_t slot, uint32_t generation) {
        if (slot == 0 || slot >= table_.slots.size()) return nullptr;
        const TableSlot& s = table_.slots[slot];
        return s.generation == generation ? s.object : nullptr;
    }
    static Object* FromKey(uint64_t key) {
        return FromSlot(static_cast<uint32_t>(key), static_cast<uint32_t>(key >> 32));
    }

private:
    struct TableSlot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    // Constant-initialised, so it is there before any object and outlives them all.
    struct SlotTable {
        std::vector<TableSlot> slots;  // slot 0, once made, is never used: a null Ref
        std::vector<uint32_t> free;
    };
    inline static constinit SlotTable table_{};

    uint32_t slot_;
    uint32_t generation_;
};

}  // namespace wm
