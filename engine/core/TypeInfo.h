#pragma once
// What the engine knows of a component class: its name, its base, how to make one for a
// scene file, which per-frame callbacks it overrides, its methods callable by name, and
// the live components of exactly this class (the per-type registry behind find-by-type).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/MethodTable.h"

namespace wm {

class Component;

class TypeInfo {
public:
    std::string name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> factory;  // empty for abstract classes
    bool hasUpdate = false, hasFixedUpdate = false, hasLateUpdate = false;
    bool sharedName = false;  // a template base: every instance registers the template's name
    MethodTable methods;

    bool IsA(const TypeInfo& other) const;
    // Looks the method up in this class and then its bases.
    const MethodTable::Call* FindMethod(std::string_view method) const;

    // This type and every known type derived from it.
    const std::vector<TypeInfo*>& SelfAndDerived() const;
    std::vector<Component*> instances;  // live components of exactly this type

    static TypeInfo* FindByName(std::string_view name);
    static const std::vector<TypeInfo*>& All();
    // The names two different classes registered: scene files could not tell them apart.
    static std::vector<std::string> NameClashes(const std::vector<TypeInfo*>& types);

    template <class T, class Base>
    static TypeInfo& Make(const char* typeName, bool sharedName = false);

    static TypeInfo& Root(const char* typeName, const TypeInfo* base);

private:
    static void Register(TypeInfo* type);
    mutable std::vector<TypeInfo*> derivedCache_;
    mutable uint64_t derivedVersion_ = 0;
};

template <class T, class Base>
TypeInfo& TypeInfo::Make(const char* typeName, bool sharedName) {
    auto* type = new TypeInfo();  // lives for the whole run, like the class itself
    type->name = typeName;
    type->sharedName = sharedName;
    type->base = &Base::StaticType();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        type->factory = [] { return std::unique_ptr<Component>(new T()); };
    if constexpr (requires { T::RootUpdate; })
        type->hasUpdate = !std::is_same_v<decltype(&T::Update), std::remove_cv_t<decltype(T::RootUpdate)>>;
    if constexpr (requires { T::RootFixedUpdate; })
        type->hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), std::remove_cv_t<decltype(T::RootFixedUpdate)>>;
    if constexpr (requires { T::RootLateUpdate; })
        type->hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), std::remove_cv_t<decltype(T::RootLateUpdate)>>;
    if (&T::BindMethods != &Base::BindMethods) T::BindMethods(type->methods);
    Register(type);
    return *type;
}

}  // namespace wm

// Inside a component class: names the class and its base for the engine. A class in a
// namespace gives the name scene files write for it ("RunnerGame.UIManager").
#define WM_COMPONENT_NAMED(Self, BaseClass, Name) WM_COMPONENT_TYPE(Self, BaseClass, Name, false)
#define WM_COMPONENT(Self, BaseClass) WM_COMPONENT_TYPE(Self, BaseClass, #Self, false)
// Inside a class template: its instances share the template's name.
#define WM_TEMPLATE_COMPONENT(Self, BaseClass) WM_COMPONENT_TYPE(Self, BaseClass, #Self, true)

#define WM_COMPONENT_TYPE(Self, BaseClass, Name, SharedName)                                 \
public:                                                                                      \
    using Base = BaseClass;                                                                  \
    static ::wm::TypeInfo& StaticType() {                                                    \
        static ::wm::TypeInfo& type = ::wm::TypeInfo::Make<Self, BaseClass>(Name, SharedName); \
        return type;                                                                         \
    }                                                                                        \
    const ::wm::TypeInfo& GetType() const override { return StaticType(); }                 \
                                                                                             \
private:

// In the class's source file: makes the class known to scene files by name at start-up.
#define WM_REGISTER_COMPONENT(Self) \
    static const bool wm_registered_##Self [[maybe_unused]] = (Self::StaticType(), true);
