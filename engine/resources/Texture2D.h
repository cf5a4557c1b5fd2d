#pragma once
// An image in memory, RGBA with 8 bits a channel, rows from the top. Placeholder art that
// has no image file is a small texture of one flat colour.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace wm {

class Texture2D {
public:
    static constexpr const char* kKind = "texture";

    std::string path;  // the resource path it was loaded by
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4
    bool placeholder = false;     // no image file: one flat colour

    Color GetPixel(int x, int y) const;
    // The RGBA bytes every pixel has, when the picture is of one colour (placeholder art is).
    std::optional<std::array<uint8_t, 4>> UniformColor() const;
    static std::shared_ptr<Texture2D> Flat(std::string path, const Color& color);
    // The stand-in colour for a missing image: named by its last path part when that is a
    // colour word ("red", "light_blue" ...), else a steady colour drawn from the path.
    static Color PlaceholderColor(const std::string& path);
};

}  // namespace wm
