#pragma once
// One call core makes into a layer above it. The upper layer sets it once at start-up
// (a plain function, so it is in place before any static runs); unset, a call does
// nothing and answers the type's default.

#include <utility>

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
