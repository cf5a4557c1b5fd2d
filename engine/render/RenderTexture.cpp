/*
 * Stores a new size only while the texture is released; otherwise it warns and keeps the old one.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"

namespace wm {

bool RenderTexture::SetSize(int width, int height) {
    if (created_) {
        Log::Warning("Setting the size of a render texture that is created is not supported; release it first");
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

}  // namespace wm
