#include "engine/resources/Texture2D.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace wm {

namespace {

constexpr int kFlatSize = 8;

// Clamped before scaling, so values outside 0 to 1 cannot wrap in the cast; 0.5 becomes 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Brings a name to the form of the colour table's keys: "UI/Light Blue" becomes "light_blue".
std::string LastPart(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

const std::map<std::string, Color>& NamedColors() {
    static const std::map<std::string, Color> colors = {
        {"white", Color::White()},         {"black", Color::Black()},          {"clear", Color::Clear()},
        {"red", Color::Red()},             {"green", Color::Green()},          {"blue", {0, 0, 1, 1}},
        {"yellow", Color::Yellow()},       {"grey", {0.5f, 0.5f, 0.5f, 1}},    {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"orange", {1, 0.55f, 0, 1}},      {"purple", {0.5f, 0, 0.5f, 1}},     {"pink", {1, 0.6f, 0.75f, 1}},
        {"brown", {0.55f, 0.35f, 0.2f, 1}}, {"cyan", {0, 1, 1, 1}},            {"magenta", {1, 0, 1, 1}},
        {"light_blue", {0.6f, 0.8f, 1, 1}}, {"dark_green", {0, 0.4f, 0, 1}},   {"beige", {0.96f, 0.96f, 0.86f, 1}},
    };
    return colors;
}

// A colour from the hue wheel, chosen by a hash of the path so it is the same every run.
Color HashedColor(const std::string& path) {
    // Unsigned arithmetic wraps, so the result is well defined. The whole path goes in, case and
    // folders included.
    uint32_t h = 2166136261u;
    for (unsigned char c : path) h = (h ^ c) * 16777619u;
    // The hue runs from 0 to just under 6, one unit for each row below. A remainder of 90 gives
    // hue 1.5, x 0.5 and row 1, so about (0.65, 0.9, 0.41).
    const float hue = static_cast<float>(h % 360) / 60.0f;
    const float x = 1 - std::abs(std::fmod(hue, 2.0f) - 1);
    const float s = 0.55f, v = 0.9f, c = v * s, m = v - c;
    const float rgb[6][3] = {{c, c * x, 0}, {c * x, c, 0}, {0, c, c * x}, {0, c * x, c}, {c * x, 0, c}, {c, 0, c * x}};
    const auto* p = rgb[static_cast<int>(hue) % 6];
    return {p[0] + m, p[1] + m, p[2] + m, 1};
}

}  // namespace

Color Texture2D::GetPixel(int x, int y) const {
    if (width <= 0 || height <= 0) return Color::Clear();
    // Coordinates outside the picture read the nearest edge pixel.
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::optional<std::array<uint8_t, 4>> Texture2D::UniformColor() const {
    if (pixels.size() < 4) return std::nullopt;
    const std::array<uint8_t, 4> first{pixels[0], pixels[1], pixels[2], pixels[3]};
    // Compares whole pixels only and stops at the first that differs.
    for (size_t i = 4; i + 3 < pixels.size(); i += 4)
        if (!std::equal(first.begin(), first.end(), pixels.begin() + static_cast<std::ptrdiff_t>(i))) return std::nullopt;
    return first;
}

std::shared_ptr<Texture2D> Texture2D::Flat(std::string path, const Color& color) {
    auto t = std::make_shared<Texture2D>();
    t->path = std::move(path);
    t->width = t->height = kFlatSize;
    t->placeholder = true;
    const uint8_t rgba[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    t->pixels.reserve(kFlatSize * kFlatSize * 4);
    for (int i = 0; i < kFlatSize * kFlatSize; ++i) t->pixels.insert(t->pixels.end(), rgba, rgba + 4);
    return t;
}

Color Texture2D::PlaceholderColor(const std::string& path) {
    auto it = NamedColors().find(LastPart(path));
    return it != NamedColors().end() ? it->second : HashedColor(path);
}

}  // namespace wm
