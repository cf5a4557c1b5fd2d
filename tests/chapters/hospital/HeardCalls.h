#pragma once
// How many times the hospital controller heard a call, by its trail.

#include <algorithm>
#include <string>

#include "chapters/hospital/ReferenceManager_Hospital.h"

namespace wm::test {

inline int HeardCalls(const ReferenceManager_Hospital& c, const std::string& call) {
    return static_cast<int>(std::count(c.heard.begin(), c.heard.end(), call));
}

}  // namespace wm::test
