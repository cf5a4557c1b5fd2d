#pragma once
// The shape of a tween's progress over time: the named eases and how scene files spell them.

#include <string_view>

#include "engine/core/FieldVisitor.h"

namespace wm {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

struct EaseParams {
    float overshoot = 1.70158f;  // back eases: how far past the ends they swing
    float amplitude = 1.0f;      // elastic eases: the height of the swings (at least 1)
    float period = 0.3f;         // elastic eases: the length of one swing, as a share of the tween
};

// Eased progress for t in [0, 1]; 0 at 0 and 1 at 1, with overshoot in between for some eases.
float Evaluate(Ease ease, float t, const EaseParams& params = {});

std::string_view EaseName(Ease ease);
bool EaseFromName(std::string_view name, Ease& out);

// Scene files give an ease by name ("OutQuad") or by its number.
template <>
struct FieldCodec<Ease> {
    static Json Write(const Ease& e, FieldVisitor&) { return std::string(EaseName(e)); }
    static void Read(const Json& j, Ease& e, FieldVisitor&);
};

}  // namespace wm
