#pragma once
// Each component lists the fields a scene file may set in one `visit` function, in
// declaration order. The same function reads scene files, copies objects when they are
// instanced and writes the inspector dump; FieldCodec<T> says how one type of value looks.

#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace wm {

using Json = nlohmann::ordered_json;

class GameObject;
class Component;

// A field whose value is malformed or names something that does not exist.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How references are written: as scene paths (files, dumps) or instance keys (copies).
class RefCodec {
public:
    virtual ~RefCodec() = default;
    virtual Json Write(const Object* target) = 0;
    virtual Object* Read(const Json& value) = 0;  // throws FieldError for a bad reference
};

class FieldVisitor;

template <class T, class Enable = void>
struct FieldCodec;

class FieldVisitor {
public:
    enum class Mode { Read, Write };
    FieldVisitor(Mode mode, Json& fields, RefCodec* refs) : mode_(mode), fields_(fields), refs_(refs) {}

    bool reading() const { return mode_ == Mode::Read; }
    RefCodec* refs() const { return refs_; }

    template <class T>
    void field(const char* name, T& value) {
        if (mode_ == Mode::Write) {
            fields_[name] = FieldCodec<T>::Write(value, *this);
            return;
        }
        const Json* found = Claim(name);
        if (!found) return;
        try {
            FieldCodec<T>::Read(*found, value, *this);
        } catch (const FieldError& e) {
            throw FieldError(std::string("field '") + name + "': " + e.what());
        }
    }

    // Keys of the read object that no field claimed.
    std::vector<std::string> Unvisited() const;

private:
    // The read field named `name`, marked as claimed; null when there is none.
    const Json* Claim(const char* name);

    Mode mode_;
    Json& fields_;
    RefCodec* refs_;
    size_t next_ = 0;             // where the next field is looked for first
    std::vector<bool> claimed_;  // by the fields' place
};

template <class T>
concept Visitable = requires(T& t, FieldVisitor& v) { t.visit(v); };

// Numbers, booleans, strings and enums (as their integer value).
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_same_v<T, std::string>>> {
    static Json Write(const T& value, FieldVisitor&) { return value; }
    static void Read(const Json& j, T& value, FieldVisitor&) {
        if constexpr (std::is_same_v<T, bool>) {
            if (j.is_boolean()) value = j.get<bool>();
            else if (j.is_number_integer()) value = j.get<int>() != 0;
            else throw FieldError("expected a boolean");
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (!j.is_number()) throw FieldError("expected a number");
            if constexpr (std::is_integral_v<T>) {
                if (!j.is_number_integer()) throw FieldError("expected a whole number");
                // A number that does not fit is refused, never wrapped round into another value.
                if (j.is_number_unsigned() ? !std::in_range<T>(j.get<uint64_t>()) : !std::in_range<T>(j.get<int64_t>()))
                    throw FieldError("the number is out of range");
            }
            value = j.get<T>();
        } else {
            if (!j.is_string()) throw FieldError("expected a string");
            value = j.get<std::string>();
        }
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static Json Write(const T& value, FieldVisitor&) { return static_cast<int>(value); }
    static void Read(const Json& j, T& value, FieldVisitor&) {
        if (!j.is_number_integer()) throw FieldError("expected an enum value");
        value = static_cast<T>(j.get<int>());
    }
};

// Plain records with their own visit: a nested object.
template <class T>
struct FieldCodec<T, std::enable_if_t<Visitable<T> && !std::is_base_of_v<Object, T>>> {
    static Json Write(const T& value, FieldVisitor& outer) {
        Json j = Json::object();
        FieldVisitor inner(FieldVisitor::Mode::Write, j, outer.refs());
        const_cast<T&>(value).visit(inner);
        return j;
    }
    static void Read(const Json& j, T& value, FieldVisitor& outer) {
        if (!j.is_object()) throw FieldError("expected an object");
        // A reading visitor only looks the fields up.
        FieldVisitor inner(FieldVisitor::Mode::Read, const_cast<Json&>(j), outer.refs());
        value.visit(inner);
        auto extra = inner.Unvisited();
        if (!extra.empty()) throw FieldError("unknown field '" + extra.front() + "'");
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static Json Write(const std::vector<T>& values, FieldVisitor& v) {
        Json j = Json::array();
        for (const auto& value : values) j.push_back(FieldCodec<T>::Write(value, v));
        return j;
    }
    static void Read(const Json& j, std::vector<T>& values, FieldVisitor& v) {
        if (!j.is_array()) throw FieldError("expected a list");
        values.assign(j.size(), T{});
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<T>::Read(j[i], values[i], v);
            } catch (const FieldError& e) {
                throw FieldError("item " + std::to_string(i) + ": " + e.what());
            }
        }
    }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
    static Json Write(const std::array<T, N>& values, FieldVisitor& v) {
        Json j = Json::array();
        for (const auto& value : values) j.push_back(FieldCodec<T>::Write(value, v));
        return j;
    }
    static void Read(const Json& j, std::array<T, N>& values, FieldVisitor& v) {
        if (!j.is_array() || j.size() > N) throw FieldError("expected a list of at most " + std::to_string(N));
        for (size_t i = 0; i < j.size(); ++i) FieldCodec<T>::Read(j[i], values[i], v);
    }
};

// Vectors and colours as arrays of numbers; rotations as Euler degrees.
template <int N>
Json WriteFloats(const float* values) {
    Json j = Json::array();
    for (int i = 0; i < N; ++i) j.push_back(values[i]);
    return j;
}
template <int N>
void ReadFloats(const Json& j, float* values) {
    if (!j.is_array() || j.size() != N) throw FieldError("expected " + std::to_string(N) + " numbers");
    for (int i = 0; i < N; ++i) {
        if (!j[i].is_number()) throw FieldError("expected " + std::to_string(N) + " numbers");
        values[i] = j[i].get<float>();
    }
}

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    static Json Write(const glm::vec<N, float, glm::defaultp>& v, FieldVisitor&) { return WriteFloats<N>(&v[0]); }
    static void Read(const Json& j, glm::vec<N, float, glm::defaultp>& v, FieldVisitor&) { ReadFloats<N>(j, &v[0]); }
};

// Free-form values kept as they are written.
template <>
struct FieldCodec<Json> {
    static Json Write(const Json& j, FieldVisitor&) { return j; }
    static void Read(const Json& j, Json& value, FieldVisitor&) { value = j; }
};

template <>
struct FieldCodec<glm::quat> {
    static Json Write(const glm::quat& q, FieldVisitor& v);
    static void Read(const Json& j, glm::quat& q, FieldVisitor& v);
};

template <>
struct FieldCodec<Color> {
    static Json Write(const Color& c, FieldVisitor&);
    static void Read(const Json& j, Color& c, FieldVisitor&);
};

// References: to an object, a component or an interface that a component implements.
// Read is defined in GameObject.h, where objects can be searched for components.

template <class T>
struct FieldCodec<Ref<T>> {
    static Json Write(const Ref<T>& ref, FieldVisitor& v) {
        T* target = ref.get();
        if (!target || !v.refs()) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            return v.refs()->Write(target);
        else
            return v.refs()->Write(dynamic_cast<const Object*>(target));
    }
    static void Read(const Json& j, Ref<T>& ref, FieldVisitor& v);
};

}  // namespace wm
