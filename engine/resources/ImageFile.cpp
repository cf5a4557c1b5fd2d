/*
 * Decodes an image file through stb_image into a byte vector that the caller owns, so the
 * library's own buffer does not outlive the call.
 */
#include "engine/resources/ImageFile.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace wm {

bool ImageFile::Read(const std::string& file, int& width, int& height, std::vector<uint8_t>& pixels,
                     std::string& error) {
    int channels = 0;
    // The final 4 asks for four channels whatever the file has, so the size below uses 4 and not
    // channels.
    unsigned char* data = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!data) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "not an image";
        return false;
    }
    // Widened before multiplying, so a large image does not overflow int.
    pixels.assign(data, data + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace wm
