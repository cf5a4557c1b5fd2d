#pragma once
// Fixed-capacity binary heap of item pointers in which every item keeps its own slot, so
// membership and priority raises need no search. Each slot also caches its item's rank key,
// read when the item is added or updated, so that sifting never visits the items.

#include <concepts>
#include <utility>
#include <vector>

// What a heap item offers: its slot, and its rank key (the lower key leaves the heap
// first; equal keys rank equal), the order its CompareTo also gives.
template <class T>
concept IHeapItem = requires(T& a) {
    { a.Index } -> std::convertible_to<int>;
    { a.HeapKey() } -> std::convertible_to<unsigned long long>;
};

template <IHeapItem T>
class Heap {
public:
    explicit Heap(int size) : items(size > 0 ? size : 0, nullptr), keys(items.size(), 0) {}

    int Count() const { return count; }
    int Capacity() const { return static_cast<int>(items.size()); }

    // The caller keeps within the capacity.
    void Add(T* item) {
        item->Index = count;
        items[count] = item;
        keys[count] = item->HeapKey();
        SortUp(count);
        ++count;
        if (count > used) used = count;
    }

    // The caller never removes from an empty heap; the vacated slot keeps its pointer.
    T* RemoveFirst() {
        T* first = items[0];
        --count;
        items[0] = items[count];
        keys[0] = keys[count];
        items[0]->Index = 0;
        SortDown(0);
        return first;
    }

    // After an item's rank rose (its cost fell); never moves it down.
    void Update(T* item) {
        keys[item->Index] = item->HeapKey();
        SortUp(item->Index);
    }

    bool Contains(const T* item) const {
        return item && item->Index >= 0 && item->Index < Capacity() && items[item->Index] == item;
    }

    // Empties the heap for another search without reallocating; forgets every slot used.
    void Clear() {
        for (int i = 0; i < used; ++i) items[i] = nullptr;
        count = used = 0;
    }

private:
    static int GetParentIndex(int slot) { return (slot - 1) / 2; }

    // Moves the item in slot up while it ranks strictly before its parent. The items it
    // passes move down one level each; it is written once, where it stops.
    void SortUp(int slot) {
        T* item = items[slot];
        const unsigned long long key = keys[slot];
        while (slot > 0) {
            const int parent = GetParentIndex(slot);
            if (key >= keys[parent]) break;
            Place(slot, items[parent], keys[parent]);
            slot = parent;
        }
        Place(slot, item, key);
    }

    // Moves the item in slot down while a child ranks strictly before it; the left child
    // on ties.
    void SortDown(int slot) {
        T* item = items[slot];
        const unsigned long long key = keys[slot];
        for (;;) {
            const int left = 2 * slot + 1;
            if (left >= count) break;
            const int child =
                left + static_cast<int>(IsRightChildWithHigherPriority(left, left + 1));
            if (key <= keys[child]) break;
            Place(slot, items[child], keys[child]);
            slot = child;
        }
        Place(slot, item, key);
    }

    bool IsRightChildWithHigherPriority(int left, int right) const {
        return right < count && keys[right] < keys[left];
    }

    void Place(int slot, T* item, unsigned long long key) {
        items[slot] = item;
        keys[slot] = key;
        item->Index = slot;
    }

    std::vector<T*> items;
    std::vector<unsigned long long> keys;  // keys[i] is the rank key of items[i]
    int count = 0;
    int used = 0;  // slots written since the last Clear
};
