/*
 * Computes eased progress from one out-form function per family, deriving the in and in-out forms
 * by mirroring. Evaluate settles the ends first and then picks the family and form. Names and
 * numbers for scene files both rest on the position of each ease in the enum.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace wm {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Indexed by the enum's value, so the order here must match Ease exactly; a new ease needs its
// name at the same position.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",      "InOutSine",  "InQuad",    "OutQuad",     "InOutQuad",   "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",      "OutQuart",   "InOutQuart", "InQuint",    "OutQuint",    "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",    "InCirc",     "OutCirc",   "InOutCirc",   "InBack",      "OutBack",
    "InOutBack", "InElastic",  "OutElastic",   "InOutElastic", "InBounce", "OutBounce",  "InOutBounce"};

// Four arcs of one parabola, each shifted to its own low point. The first reaches 1 at t = 1/2.75,
// about 0.364; the later ones dip to 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The elastic swing at t in (0, 1): a decaying sine ending at 1.
float OutElastic(float t, const EaseParams& p) {
    // An amplitude below 1 would put 1 / a outside the range of asin and give NaN.
    const float a = std::max(1.0f, p.amplitude);
    const float period = p.period > 0 ? p.period : 0.3f;
    // Shifts the phase so that the curve starts at 0: with a = 1 and period 0.3, s is 0.075, the
    // sine at t = 0 is -1, and -1 + 1 = 0.
    const float s = period / (2 * kPi) * std::asin(1 / a);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
}

// The in form of a curve from its out form, and the in-out form from both.
template <class Out>
float In(Out out, float t) { return 1 - out(1 - t); }
// Each half is the curve at half size. For InOutQuad, t = 0.25 gives In(0.5) / 2 = 0.125, and t =
// 0.75 gives (1 + 0.75) / 2 = 0.875.
template <class Out>
float InOut(Out out, float t) { return t < 0.5f ? In(out, 2 * t) / 2 : (1 + out(2 * t - 1)) / 2; }

float Power(float t, int n) { return 1 - std::pow(1 - t, static_cast<float>(n)); }  // out form

}  // namespace

float Evaluate(Ease ease, float t, const EaseParams& p) {
    // Fixes both ends exactly, which the formulas alone do not: the elastic decay still has a
    // factor of 2^-10 left at t = 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    auto power = [](int n) { return [n](float x) { return Power(x, n); }; };
    auto sine = [](float x) { return std::sin(x * kPi / 2); };
    // Without the check x = 1 would give about 0.999; In reaches it when 1 - t rounds to 1 for a
    // tiny t.
    auto expo = [](float x) { return x >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * x); };
    auto circ = [](float x) { return std::sqrt(1 - (x - 1) * (x - 1)); };
    auto back = [&p](float x) {
        const float s = p.overshoot;
        x -= 1;
        return x * x * ((s + 1) * x + s) + 1;
    };
    auto elastic = [&p](float x) { return OutElastic(x, p); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return In(sine, t);
        case Ease::OutSine: return sine(t);
        case Ease::InOutSine: return InOut(sine, t);
        case Ease::InQuad: return In(power(2), t);
        case Ease::OutQuad: return power(2)(t);
        case Ease::InOutQuad: return InOut(power(2), t);
        case Ease::InCubic: return In(power(3), t);
        case Ease::OutCubic: return power(3)(t);
        case Ease::InOutCubic: return InOut(power(3), t);
        case Ease::InQuart: return In(power(4), t);
        case Ease::OutQuart: return power(4)(t);
        case Ease::InOutQuart: return InOut(power(4), t);
        case Ease::InQuint: return In(power(5), t);
        case Ease::OutQuint: return power(5)(t);
        case Ease::InOutQuint: return InOut(power(5), t);
        case Ease::InExpo: return In(expo, t);
        case Ease::OutExpo: return expo(t);
        case Ease::InOutExpo: return InOut(expo, t);
        case Ease::InCirc: return In(circ, t);
        case Ease::OutCirc: return circ(t);
        case Ease::InOutCirc: return InOut(circ, t);
        case Ease::InBack: return In(back, t);
        case Ease::OutBack: return back(t);
        case Ease::InOutBack: return InOut(back, t);
        case Ease::InElastic: return In(elastic, t);
        case Ease::OutElastic: return elastic(t);
        case Ease::InOutElastic: return InOut(elastic, t);
        case Ease::InBounce: return In(OutBounce, t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(OutBounce, t);
    }
    // Reached only by a value outside the enum, which then acts as linear, matching the fallback
    // in EaseName.
    return t;
}

std::string_view EaseName(Ease ease) {
    const auto i = static_cast<size_t>(ease);
    return i < kNames.size() ? kNames[i] : "Linear";
}

// Matches the exact spelling, case included; out is left untouched when nothing matches.
bool EaseFromName(std::string_view name, Ease& out) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

void FieldCodec<Ease>::Read(const Json& j, Ease& e, FieldVisitor&) {
    if (j.is_string()) {
        if (!EaseFromName(j.get<std::string>(), e)) throw FieldError("unknown ease '" + j.get<std::string>() + "'");
        return;
    }
    // Accepts 0 to 30, so 5 is OutQuad. The size_t comparison also refuses numbers whose int
    // reading was cut down into that range.
    if (!j.is_number_integer() || j.get<int>() < 0 || j.get<size_t>() >= kNames.size())
        throw FieldError("expected an ease name or number");
    e = static_cast<Ease>(j.get<int>());
}

}  // namespace wm
