/*
 * Moves an animation event between JSON and memory, and builds the argument its method is called
 * with. The kind field decides which parameter field counts; text and object path share
 * stringParameter, so kind alone tells them apart. Reading checks the event in full and reports
 * bad data by throwing FieldError.
 */
#include "engine/anim/AnimationEvent.h"

#include "engine/core/World.h"

namespace wm {

Arg AnimationEvent::argument() const {
    switch (kind) {
        case ArgKind::Int: return intParameter;
        case ArgKind::Float: return floatParameter;
        case ArgKind::String: return stringParameter;
        // The path is resolved at the time of this call, so the result depends on what the world
        // holds then.
        case ArgKind::Object: return static_cast<Object*>(World::FindByPath(stringParameter));
        case ArgKind::None: break;
    }
    return {};
}

// Writes just the parameter that kind selects, under a key that Read maps back to the same kind.
// An Int event with 3 gives "int": 3 next to its time and function.
Json FieldCodec<AnimationEvent>::Write(const AnimationEvent& e, FieldVisitor&) {
    Json j = {{"time", e.time}, {"function", e.function}};
    switch (e.kind) {
        case AnimationEvent::ArgKind::Int: j["int"] = e.intParameter; break;
        case AnimationEvent::ArgKind::Float: j["float"] = e.floatParameter; break;
        case AnimationEvent::ArgKind::String: j["string"] = e.stringParameter; break;
        case AnimationEvent::ArgKind::Object: j["object"] = e.stringParameter; break;
        case AnimationEvent::ArgKind::None: break;
    }
    return j;
}

void FieldCodec<AnimationEvent>::Read(const Json& j, AnimationEvent& e, FieldVisitor&) {
    if (!j.is_object()) throw FieldError("an event is an object");
    // Starting from defaults keeps an argument from an earlier read out of the result, and leaves
    // time at 0 when the key is absent.
    e = AnimationEvent{};
    bool sawArg = false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const Json& value = it.value();
        if (key == "time") {
            if (!value.is_number()) throw FieldError("event 'time' must be a number");
            e.time = value.get<float>();
            continue;
        }
        if (key == "function") {
            if (!value.is_string() || value.get<std::string>().empty())
                throw FieldError("event 'function' must be a method name");
            e.function = value.get<std::string>();
            continue;
        }
        if (key != "int" && key != "float" && key != "string" && key != "object")
            throw FieldError("unknown event key '" + key + "'");
        // Reached for argument keys alone, since time and function have already continued; a
        // second one is refused because kind can name just one.
        if (sawArg) throw FieldError("an event takes at most one argument");
        sawArg = true;
        if (key == "int") {
            if (!value.is_number_integer()) throw FieldError("event 'int' must be a whole number");
            e.kind = AnimationEvent::ArgKind::Int;
            e.intParameter = value.get<int>();
        } else if (key == "float") {
            if (!value.is_number()) throw FieldError("event 'float' must be a number");
            e.kind = AnimationEvent::ArgKind::Float;
            e.floatParameter = value.get<float>();
        } else {
            if (!value.is_string()) throw FieldError("event '" + key + "' must be a string");
            e.kind = key == "string" ? AnimationEvent::ArgKind::String : AnimationEvent::ArgKind::Object;
            e.stringParameter = value.get<std::string>();
        }
    }
    if (e.function.empty()) throw FieldError("an event needs a 'function'");
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(e.time >= 0 && e.time <= 1)) throw FieldError("event 'time' must be between 0 and 1");
}

}  // namespace wm
