/*
 * Converts rotations and colours to and from JSON, and lists the keys that reading left unclaimed.
 */
#include "engine/core/FieldVisitor.h"

#include "engine/core/Transform.h"

namespace wm {

// Meaningful after a read, once `visit` has run: writing does not record names, so every key would
// look unclaimed.
std::vector<std::string> FieldVisitor::Unvisited() const {
    std::vector<std::string> extra;
    if (!fields_.is_object()) return extra;
    for (auto it = fields_.begin(); it != fields_.end(); ++it)
        if (!visited_.contains(it.key())) extra.push_back(it.key());
    return extra;
}

// Goes through Euler angles, so a quaternion and its negation, being the same rotation, need not
// read back with the original sign.
Json FieldCodec<glm::quat>::Write(const glm::quat& q, FieldVisitor&) {
    const glm::vec3 e = QuatToEuler(q);
    return WriteFloats<3>(&e[0]);
}

void FieldCodec<glm::quat>::Read(const Json& j, glm::quat& q, FieldVisitor&) {
    glm::vec3 e;
    ReadFloats<3>(j, &e[0]);
    q = EulerToQuat(e);
}

Json FieldCodec<Color>::Write(const Color& c, FieldVisitor&) { return Json::array({c.r, c.g, c.b, c.a}); }

void FieldCodec<Color>::Read(const Json& j, Color& c, FieldVisitor&) {
    // "#rrggbb" or "#rrggbbaa", or 3 or 4 numbers in 0..1.
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') throw FieldError("expected a colour like #rrggbb");
        auto byte = [&](size_t at) {
            try {
                // Two hex digits scale to 0..1: "80" is 128 / 255, about 0.502.
                return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f;
            } catch (...) {
                // Rethrown as FieldError, the type that `field` catches to add the field's name.
                throw FieldError("expected a colour like #rrggbb");
            }
        };
        c = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) throw FieldError("expected a colour");
    // Alpha stays 1 when only three numbers are given.
    float v[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) throw FieldError("expected a colour");
        v[i] = j[i].get<float>();
    }
    // Assigned last, so a bad element leaves the old colour untouched.
    c = {v[0], v[1], v[2], v[3]};
}

}  // namespace wm
