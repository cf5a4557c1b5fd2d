/*
 * Forwards identity queries to the owning object and dispatches calls by method name through the
 * type's table.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace wm {

TypeInfo& Component::StaticType() {
    static TypeInfo& type = TypeInfo::Root("Component", nullptr);
    return type;
}

// This and the three forwarders below need an owner: `gameObject_` starts null and is not checked.
Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::GetName() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

bool Component::CallByName(std::string_view method, const Arg& arg) {
    const MethodTable::Call* call = GetType().FindMethod(method);
    if (!call) return false;
    // A mismatched argument is logged under a key for this type and method, yet still returns
    // true: the result says the method exists, not that it ran.
    if (!(*call)(this, arg))
        Log::Once(GetType().name + "." + std::string(method) + "#arg",
                  "Method " + GetType().name + "." + std::string(method) + " takes another kind of argument");
    return true;
}

}  // namespace wm
