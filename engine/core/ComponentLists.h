#pragma once
// How many times any object's list of components has changed: a component added or released.
// A reader that keeps what it found on objects knows it still stands while the count does.

#include <cstdint>

namespace wm {

namespace ComponentLists {
uint64_t changes();
}  // namespace ComponentLists

}  // namespace wm
