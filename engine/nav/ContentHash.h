#pragma once
// A 64-bit hash of bytes fed in pieces: names a navigation mesh by everything its build
// read, and checks that a kept mesh reads back as it was written. Not for security.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wm {

class ContentHash {
public:
    ContentHash& Add(const void* bytes, size_t size);
    template <class T>
    ContentHash& Add(const std::vector<T>& values) {
        AddValue(values.size());
        return Add(values.data(), values.size() * sizeof(T));
    }
    template <class T>
    ContentHash& AddValue(const T& value) {
        return Add(&value, sizeof value);
    }
    uint64_t value() const;

private:
    void Mix(uint64_t word);

    uint64_t state_ = 0x6a09e667f3bcc908ull;
    uint64_t length_ = 0;
};

}  // namespace wm
