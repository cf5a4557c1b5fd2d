/*
 * Turns a picture stored bottom row first upside down and hands it to stb_image_write, once its
 * size is found to match its dimensions.
 */
#include "engine/render/gl/Screenshot.h"

#include <cstring>

#include <stb/stb_image_write.h>

namespace wm {

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                          std::string& error) {
    const size_t row = static_cast<size_t>(width) * 4;
    // A negative width makes `row` wrap to a huge number, so the sign is tested before `row` is
    // used.
    if (width <= 0 || height <= 0 || rgba.size() != row * static_cast<size_t>(height)) {
        error = "no picture to write";
        return false;
    }
    std::vector<uint8_t> flipped(rgba.size());
    // With height 3, output row 0 takes source row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(&flipped[static_cast<size_t>(y) * row], &rgba[static_cast<size_t>(height - 1 - y) * row], row);
    if (!stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(row))) {
        error = "cannot write screenshot '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace wm
