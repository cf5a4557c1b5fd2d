#pragma once
// The methods a component class makes callable by name (delayed calls, messages,
// animation events, scene-bound events). Each class fills its table in BindMethods.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Arg.h"

namespace wm {

class Component;
class GameObject;

class MethodTable {
public:
    // Returns false when the argument cannot be converted to what the method takes.
    using Call = std::function<bool(Component*, const Arg&)>;

    template <class C>
    void Add(std::string name, void (C::*method)()) {
        calls_[std::move(name)] = [method](Component* c, const Arg&) {
            (static_cast<C*>(c)->*method)();
            return true;
        };
    }
    template <class C, class P>
    void Add(std::string name, void (C::*method)(P)) {
        using Plain = std::remove_cvref_t<P>;
        calls_[std::move(name)] = [method](Component* c, const Arg& arg) {
            Plain value{};
            if (!Convert(arg, value)) return false;
            (static_cast<C*>(c)->*method)(value);
            return true;
        };
    }
    // Any callable taking (C*, const Arg&), for methods with unusual signatures.
    void AddRaw(std::string name, Call call) { calls_[std::move(name)] = std::move(call); }

    const Call* Find(std::string_view name) const {
        auto it = calls_.find(name);
        return it == calls_.end() ? nullptr : &it->second;
    }
    const std::map<std::string, Call, std::less<>>& all() const { return calls_; }

    static bool Convert(const Arg& arg, int& out);
    static bool Convert(const Arg& arg, float& out);
    static bool Convert(const Arg& arg, bool& out);
    static bool Convert(const Arg& arg, std::string& out);
    static bool Convert(const Arg& arg, Object*& out);
    static bool Convert(const Arg& arg, GameObject*& out);

private:
    std::map<std::string, Call, std::less<>> calls_;
};

}  // namespace wm
