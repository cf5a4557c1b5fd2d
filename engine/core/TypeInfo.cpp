/*
 * Types enter one registry when they are made and stay for the rest of the run, so plain pointers
 * to them can be kept and compared. Method and ancestry lookups climb the base links, while the
 * search for derived types scans the whole registry and caches its result.
 */
#include "engine/core/TypeInfo.h"

#include <map>
#include <set>

namespace wm {

namespace {
struct Registry {
    std::vector<TypeInfo*> all;
    std::map<std::string, TypeInfo*, std::less<>> byName;
    uint64_t version = 1;
};
Registry& Types() {
    static Registry registry;
    return registry;
}
}  // namespace

void TypeInfo::Register(TypeInfo* type) {
    auto& r = Types();
    r.all.push_back(type);
    r.byName.emplace(type->name, type);  // the first class of a name wins (templates share names)
    ++r.version;
}

TypeInfo& TypeInfo::Root(const char* typeName, const TypeInfo* base) {
    auto* type = new TypeInfo();
    type->name = typeName;
    type->base = base;
    Register(type);
    return *type;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

const MethodTable::Call* TypeInfo::FindMethod(std::string_view method) const {
    // The most derived table is asked first, so a class's own entry hides a base's of the same
    // name.
    for (const TypeInfo* t = this; t; t = t->base)
        if (auto* call = t->methods.Find(method)) return call;
    return nullptr;
}

const std::vector<TypeInfo*>& TypeInfo::SelfAndDerived() const {
    auto& r = Types();
    // The registry version starts at 1 and the cached one at 0, so the first call fills the list;
    // a later registration makes the next call refill it.
    if (derivedVersion_ != r.version) {
        derivedCache_.clear();
        for (TypeInfo* t : r.all)
            if (t->IsA(*this)) derivedCache_.push_back(t);
        derivedVersion_ = r.version;
    }
    return derivedCache_;
}

TypeInfo* TypeInfo::FindByName(std::string_view name) {
    auto& r = Types();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

const std::vector<TypeInfo*>& TypeInfo::All() { return Types().all; }

std::vector<std::string> TypeInfo::NameClashes(const std::vector<TypeInfo*>& types) {
    std::set<std::string_view> seen;
    std::set<std::string> clashes;
    // A name registered three times is still listed once.
    for (const TypeInfo* t : types)
        if (!t->sharedName && !seen.insert(t->name).second) clashes.insert(t->name);
    return {clashes.begin(), clashes.end()};
}

}  // namespace wm
