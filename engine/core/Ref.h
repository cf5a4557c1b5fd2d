#pragma once
// A weak reference to an object or component that compares equal to nullptr once its
// target is destroyed. Game code holds scene references only as Ref<T>.

#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace wm {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Bind(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Bind(other.get());
    }

    T* get() const {
        if (!ptr_) return nullptr;
        return Object::FromSlot(slot_, generation_) ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    void Bind(T* target) {
        if (!target) return;
        const Object* object;
        if constexpr (std::is_base_of_v<Object, T>)
            object = target;
        else
            object = dynamic_cast<const Object*>(target);  // an interface of a component
        if (!object) return;
        ptr_ = target;
        slot_ = object->slot();
        generation_ = object->generation();
    }

    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace wm
