/*
 * Converts a message argument to the parameter type of a bound method. Int and float convert to
 * each other, an argument without a value becomes zero, empty or null, and a type that does not
 * fit returns false, on which the bound call skips the method.
 */
#include "engine/core/MethodTable.h"

#include "engine/core/GameObject.h"

namespace wm {

bool MethodTable::Convert(const Arg& arg, int& out) {
    if (auto* i = std::get_if<int>(&arg)) return out = *i, true;
    // Cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&arg)) return out = static_cast<int>(*f), true;
    return std::holds_alternative<std::monostate>(arg) ? (out = 0, true) : false;
}

bool MethodTable::Convert(const Arg& arg, float& out) {
    if (auto* f = std::get_if<float>(&arg)) return out = *f, true;
    if (auto* i = std::get_if<int>(&arg)) return out = static_cast<float>(*i), true;
    return std::holds_alternative<std::monostate>(arg) ? (out = 0, true) : false;
}

bool MethodTable::Convert(const Arg& arg, bool& out) {
    // Reads as an int first, so 2 is true and 0.5, cut to 0, is false.
    int value = 0;
    if (!Convert(arg, value)) return false;
    out = value != 0;
    return true;
}

bool MethodTable::Convert(const Arg& arg, std::string& out) {
    if (auto* s = std::get_if<std::string>(&arg)) return out = *s, true;
    return std::holds_alternative<std::monostate>(arg) ? (out.clear(), true) : false;
}

bool MethodTable::Convert(const Arg& arg, Object*& out) {
    if (auto* o = std::get_if<Object*>(&arg)) return out = *o, true;
    return std::holds_alternative<std::monostate>(arg) ? (out = nullptr, true) : false;
}

bool MethodTable::Convert(const Arg& arg, GameObject*& out) {
    Object* object = nullptr;
    if (!Convert(arg, object)) return false;
    if (!object) return out = nullptr, true;
    if (auto* go = dynamic_cast<GameObject*>(object)) return out = go, true;
    // A component stands for the object it sits on.
    if (auto* c = dynamic_cast<Component*>(object)) return out = c->gameObject(), true;
    return false;
}

}  // namespace wm
