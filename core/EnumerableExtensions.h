#pragma once
// Shuffles with a random source any thread may use: one shared generator, seeded from the
// game's seeded generator and touched only under its lock, seeds a private generator per
// thread, and each shuffle draws from its thread's own. A seed therefore replays a run.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <random>
#include <utility>
#include <vector>

class EnumerableExtensions {
public:
    // A generator: Next() is a non-negative 31-bit number, Next(n) a number in [0, n).
    class Rng {
    public:
        explicit Rng(uint32_t seed) : engine_(seed) {}
        int Next() { return static_cast<int>(engine_() >> 1); }
        int Next(int n) {
            if (n <= 0) return 0;
            return static_cast<int>((static_cast<uint64_t>(engine_()) * static_cast<uint64_t>(n)) >> 32);
        }

    private:
        std::mt19937 engine_;
    };

    // The calling thread's generator, made on its first use.
    static Rng& rng();

    // A shuffled copy; `list` is left as it was.
    template <class T>
    static std::vector<T> Shuffle2(const std::vector<T>& list);
    // `source` in random order drawn from `r`, into a new list.
    template <class T>
    static std::vector<T> NextList(Rng& r, const std::vector<T>& source);
    // A view in random order, drawn anew each time it is walked.
    template <class T>
    class Shuffled;
    template <class T>
    static Shuffled<T> Shuffle(std::vector<T> items) {
        return Shuffled<T>(std::move(items));
    }

    static void Reset();

private:
    static uint32_t DrawSeed();
};

template <class T>
class EnumerableExtensions::Shuffled {
public:
    // One walk: it owns the order drawn when the walk began.
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;
        iterator() = default;
        explicit iterator(std::shared_ptr<const std::vector<T>> order) : order_(std::move(order)) {}
        reference operator*() const { return (*order_)[at_]; }
        pointer operator->() const { return &(*order_)[at_]; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++at_;
            return before;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.done() == b.done() && (a.done() || a.at_ == b.at_); }

    private:
        bool done() const { return !order_ || at_ >= order_->size(); }
        std::shared_ptr<const std::vector<T>> order_;
        size_t at_ = 0;
    };

    explicit Shuffled(std::vector<T> items) : items_(std::move(items)) {}
    // Each walk gives every element a new random key; equal keys keep their source order.
    iterator begin() const {
        std::vector<std::pair<int, size_t>> keyed;
        keyed.reserve(items_.size());
        Rng& r = rng();
        for (size_t i = 0; i < items_.size(); ++i) keyed.emplace_back(r.Next(), i);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        auto order = std::make_shared<std::vector<T>>();
        order->reserve(items_.size());
        for (const auto& [key, i] : keyed) order->push_back(items_[i]);
        return iterator(std::move(order));
    }
    iterator end() const { return iterator(); }

private:
    std::vector<T> items_;
};

template <class T>
std::vector<T> EnumerableExtensions::Shuffle2(const std::vector<T>& list) {
    std::vector<T> copy = list;
    Rng& r = rng();
    int n = static_cast<int>(copy.size());
    while (n > 1) {
        const int k = r.Next(n);
        --n;
        std::swap(copy[k], copy[n]);
    }
    return copy;
}

template <class T>
std::vector<T> EnumerableExtensions::NextList(Rng& r, const std::vector<T>& source) {
    std::vector<T> result;
    result.reserve(source.size());
    for (const T& x : source) {
        const int j = r.Next(static_cast<int>(result.size()) + 1);
        if (j == static_cast<int>(result.size())) {
            result.push_back(x);
        } else {
            result.push_back(result[j]);
            result[j] = x;
        }
    }
    return result;
}
