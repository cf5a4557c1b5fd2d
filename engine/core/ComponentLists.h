#pragma once
// How many times any object's list of components has changed: a component added or released.
// A reader that keeps what it found on objects knows it still stands while the count does.

#include <cstdint>

namespace wm {

namespace ComponentLists {
uint64_t changes();
// Rises at every change a find by type could see: the changes above, an object's activity
// flipped, a destruction asked. While it stands, so does what the finds return.
uint64_t findChanges();
}  // namespace ComponentLists

}  // namespace wm
