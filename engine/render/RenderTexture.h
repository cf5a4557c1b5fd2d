#pragma once
// A texture that a camera or a video player draws into. Its size changes only while it
// is released.

#include "engine/render/Texture.h"

namespace wm {

class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture("RenderTexture", width, height) {}

    bool IsCreated() const { return created_; }
    void Create() { created_ = true; }
    void Release() { created_ = false; }
    // False (and nothing changes) while the texture is created.
    bool SetSize(int width, int height);

private:
    bool created_ = false;
};

}  // namespace wm
