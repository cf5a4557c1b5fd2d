#pragma once
// Timed sequences as C++20 coroutines. A member function returning Coroutine may
// co_await WaitForSeconds, WaitForSecondsRealtime, NextFrame, WaitForEndOfFrame,
// WaitForFixedUpdate, WaitUntil, WaitWhile or another Coroutine (which runs to its end).

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace wm {

struct CoroutineWait {
    enum class Kind { None, NextFrame, ScaledTime, RealTime, EndOfFrame, FixedUpdate, Until, Child };
    Kind kind = Kind::None;
    double until = 0;
    long long frame = 0;  // never resumed in the frame it suspended in
    std::function<bool()> condition;
    unsigned long long child = 0;
};

class Coroutine {
public:
    struct promise_type {
        CoroutineWait wait;
        std::exception_ptr error;
        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

    // co_await on a Coroutine starts it under the same owner and waits for its end.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

namespace detail {
void Suspend(Coroutine::Handle h, CoroutineWait wait);
}

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

// The waiting coroutine keeps a copy of the condition, so one wait can be awaited again.
// g++ 12 destroys the temporaries of a co_await expression twice, so a condition that
// captures anything owning (a shared_ptr, a string) is built in a named variable first:
//     auto ready = WaitUntil{[done] { return *done; }};
//     co_await ready;
// Conditions capturing only `this`, Refs or plain values can be written inline.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const { return !condition(); }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace wm
