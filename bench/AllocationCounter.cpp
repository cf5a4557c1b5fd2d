#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Kept apart from the benchmarks, so that the compiler never pairs these by inlining.
namespace {
std::atomic<long long> allocations{0};
}

long long AllocationCount() {
    return allocations.load();
}

void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
