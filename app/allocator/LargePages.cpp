// The game's allocator takes 2 MiB pages where the system lends them: some two thousand page
// faults fewer in a level, and long walks over many objects stay within the address
// translation cache. It is told before the libraries start, which already allocate, so that
// its first block of memory takes them too.

#include <mimalloc.h>

namespace {
[[gnu::used, gnu::section(".preinit_array")]] void (*const kLargePages)() = [] {
    mi_option_enable(mi_option_large_os_pages);
};
}  // namespace
