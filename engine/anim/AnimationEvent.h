#pragma once
// A call by method name at a normalised time of a clip, with an optional int, float,
// string or object argument, delivered to the animator's object like SendMessage.

#include <string>

#include "engine/core/Arg.h"
#include "engine/core/FieldVisitor.h"

namespace wm {

struct AnimationEvent {
    enum class ArgKind { None, Int, Float, String, Object };

    float time = 0;  // normalised: 0 is the clip's start, 1 its end
    std::string function;
    ArgKind kind = ArgKind::None;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;  // the text, or the object's scene path

    // The argument as the method receives it; an object is looked up by path when the event fires.
    Arg argument() const;
};

// {"time": 0.5, "function": "OnPick"} with at most one of "int", "float", "string", "object".
template <>
struct FieldCodec<AnimationEvent> {
    static Json Write(const AnimationEvent& e, FieldVisitor&);
    static void Read(const Json& j, AnimationEvent& e, FieldVisitor&);
};

}  // namespace wm
