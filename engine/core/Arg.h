#pragma once
// The optional argument of a call by name: a delayed call, a message, an animation event
// or a scene-bound event entry.

#include <string>
#include <variant>

namespace wm {

class Object;

using Arg = std::variant<std::monostate, int, float, std::string, Object*>;

}  // namespace wm
