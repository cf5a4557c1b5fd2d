#include "engine/nav/ContentHash.h"

#include <cstring>

namespace wm {

namespace {

constexpr uint64_t kMulA = 0x87c37b91114253d5ull;
constexpr uint64_t kMulB = 0x4cf5ad432745937full;

uint64_t Rotl(uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }

// Every input bit reaches every output bit.
uint64_t Avalanche(uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 33);
}

}  // namespace

void ContentHash::Mix(uint64_t word) {
    state_ ^= Rotl(word * kMulA, 31) * kMulB;
    state_ = Rotl(state_, 27) * 5 + 0x52dce729;
}

// Pieces are hashed on their own (a tail is padded), so the same bytes split differently
// may hash differently: callers feed the same pieces in the same order.
ContentHash& ContentHash::Add(const void* bytes, size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    length_ += size;
    for (; size >= 8; p += 8, size -= 8) {
        uint64_t word;
        std::memcpy(&word, p, 8);
        Mix(word);
    }
    if (size > 0) {
        uint64_t tail = 0;
        std::memcpy(&tail, p, size);
        Mix(tail ^ (static_cast<uint64_t>(size) << 56));
    }
    return *this;
}

uint64_t ContentHash::value() const { return Avalanche(state_ ^ length_); }

}  // namespace wm
