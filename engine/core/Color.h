/*
 * Plain float colour, opaque white by default, with presets and a clamped blend.
 */
#pragma once
// An RGBA colour with components in 0..1.

namespace wm {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    // Transparent black, so halfway to white is half-transparent grey.
    static Color Clear() { return {0, 0, 0, 0}; }
    static Color Red() { return {1, 0, 0, 1}; }
    static Color Green() { return {0, 1, 0, 1}; }
    static Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    static Color Lerp(const Color& a, const Color& b, float t);
    // Compares the floats exactly, with no tolerance.
    friend bool operator==(const Color&, const Color&) = default;
};

inline Color Color::Lerp(const Color& x, const Color& y, float t) {
    // Clamping stops overshoot: 1.5 gives exactly the same result as 1.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
}

}  // namespace wm
