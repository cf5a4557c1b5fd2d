#pragma once
// One stored preference: an integer, a float or a string.

#include <string>
#include <variant>

namespace wm {

using PrefValue = std::variant<int, float, std::string>;

}  // namespace wm
