#pragma once
// Writes a picture read back from the screen as a PNG file.

#include <cstdint>
#include <string>
#include <vector>

namespace wm {

class Screenshot {
public:
    // `rgba` holds `height` rows of `width` RGBA pixels, the bottom row first, as OpenGL
    // reads them; the file has the top row first. False with `error` set when it fails.
    static bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                         std::string& error);
};

}  // namespace wm
