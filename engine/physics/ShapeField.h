#pragma once
// A field of a collider's shape (a box's size, a sphere's radius): it reads and assigns like
// the value it holds, and an assignment that changes the value marks the colliders edited,
// so that physics need not look at every shape at every query to catch an edit.

#include "engine/core/FieldVisitor.h"
#include "engine/physics/Collider.h"

namespace wm {

template <class T>
class ShapeField {
public:
    explicit ShapeField(const T& value) : value_(value) {}
    ShapeField(const ShapeField&) = default;

    ShapeField& operator=(const T& value) {
        if (value != value_) {
            value_ = value;
            Collider::MarkEdited();
        }
        return *this;
    }
    ShapeField& operator=(const ShapeField& other) { return *this = other.value_; }

    operator const T&() const { return value_; }
    // The value itself, for its members: `box->size.get().y`.
    const T& get() const { return value_; }

private:
    T value_;
};

// A scene file or the inspector gives the value; a read that fails leaves it as it was.
template <class T>
struct FieldCodec<ShapeField<T>> {
    static Json Write(const ShapeField<T>& field, FieldVisitor& v) { return FieldCodec<T>::Write(field.get(), v); }
    static void Read(const Json& j, ShapeField<T>& field, FieldVisitor& v) {
        T value = field.get();
        FieldCodec<T>::Read(j, value, v);
        field = value;
    }
};

}  // namespace wm
