#pragma once
// Fixed-capacity binary heap of item pointers in which every item keeps its own slot, so
// membership and priority raises need no search.

#include <concepts>
#include <utility>
#include <vector>

// What a heap item offers: its slot, and CompareTo (> 0 when it leaves the heap first).
template <class T>
concept IHeapItem = requires(T& a, const T& b) {
    { a.Index } -> std::convertible_to<int>;
    { a.CompareTo(b) } -> std::convertible_to<int>;
};

template <IHeapItem T>
class Heap {
public:
    explicit Heap(int size) : items(size > 0 ? size : 0, nullptr) {}

    int Count() const { return count; }
    int Capacity() const { return static_cast<int>(items.size()); }

    // The caller keeps within the capacity.
    void Add(T* item) {
        item->Index = count;
        items[count] = item;
        SortUp(item);
        ++count;
        if (count > used) used = count;
    }

    // The caller never removes from an empty heap; the vacated slot keeps its pointer.
    T* RemoveFirst() {
        T* first = items[0];
        --count;
        items[0] = items[count];
        items[0]->Index = 0;
        SortDown(items[0]);
        return first;
    }

    // After an item's rank rose (its cost fell); never moves it down.
    void Update(T* item) { SortUp(item); }

    bool Contains(const T* item) const {
        return item && item->Index >= 0 && item->Index < Capacity() && items[item->Index] == item;
    }

    // Empties the heap for another search without reallocating; forgets every slot used.
    void Clear() {
        for (int i = 0; i < used; ++i) items[i] = nullptr;
        count = used = 0;
    }

private:
    static int GetParentIndex(const T* item) { return (item->Index - 1) / 2; }

    void SortUp(T* item) {
        for (;;) {
            T* parent = items[GetParentIndex(item)];
            if (item->CompareTo(*parent) <= 0) return;
            Swap(item, parent);
        }
    }

    void SortDown(T* item) {
        for (;;) {
            const int left = 2 * item->Index + 1, right = left + 1;
            if (left >= count) return;
            T* child = IsRightChildWithHigherPriority(left, right) ? items[right] : items[left];
            if (item->CompareTo(*child) >= 0) return;
            Swap(item, child);
        }
    }

    bool IsRightChildWithHigherPriority(int left, int right) const {
        return right < count && items[left]->CompareTo(*items[right]) < 0;
    }

    void Swap(T* a, T* b) {
        items[a->Index] = b;
        items[b->Index] = a;
        std::swap(a->Index, b->Index);
    }

    std::vector<T*> items;
    int count = 0;
    int used = 0;  // slots written since the last Clear
};
