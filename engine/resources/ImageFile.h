#pragma once
// Reads PNG files into RGBA pixels.

#include <cstdint>
#include <string>
#include <vector>

namespace wm {

class ImageFile {
public:
    // False with `error` when the file is missing or not an image.
    static bool Read(const std::string& file, int& width, int& height, std::vector<uint8_t>& pixels,
                     std::string& error);
};

}  // namespace wm
