#pragma once
// A service of a layer above core that core calls: the upper layer plugs in how its one
// instance is found, once at start-up, so core never includes it.

template <class Service>
class Plug {
public:
    using Finder = Service* (*)();
    // The upper layer's instance, or null when it has none loaded (or never plugged in).
    static Service* Get() { return finder_ ? finder_() : nullptr; }
    static bool IsSet() { return finder_ != nullptr; }
    // Returns true so it can initialise a static in the upper layer's source.
    static bool Set(Finder finder) {
        finder_ = finder;
        return true;
    }

private:
    static inline Finder finder_ = nullptr;
};
