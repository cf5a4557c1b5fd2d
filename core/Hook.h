#pragma once
// One call core makes into a layer above it. The upper layer sets it once at start-up
// (a plain function, so it is in place before any static runs); unset, a call does
// nothing and answers the type's default.

#include <utility>

#include "engine/core/GameObject.h"

template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> {
public:
    using Call = R (*)(Args...);
    // Returns true so it can initialise a static in the upper layer's source.
    bool Set(Call call) {
        call_ = call;
        return true;
    }
    bool IsSet() const { return call_ != nullptr; }
    R operator()(Args... args) const {
        if (!call_) return R();
        return call_(std::forward<Args>(args)...);
    }

private:
    Call call_ = nullptr;
};

template <class Method>
struct MethodClass;
template <class C, class R, class... Args>
struct MethodClass<R (C::*)(Args...)> {
    using type = C;
};

// The usual answer to a hook: `Method` on its class's one instance, when there is one.
template <auto Method, class... Args>
void OnInstance(Args... args) {
    using T = typename MethodClass<decltype(Method)>::type;
    if (T* instance = T::Instance()) (instance->*Method)(std::forward<Args>(args)...);
}

// The other usual answer: `Method` on the object's component of its class, when it has one.
template <auto Method, class... Args>
void OnComponent(wm::GameObject* holder, Args... args) {
    using T = typename MethodClass<decltype(Method)>::type;
    if (T* component = holder ? holder->GetComponent<T>() : nullptr) (component->*Method)(std::forward<Args>(args)...);
}
