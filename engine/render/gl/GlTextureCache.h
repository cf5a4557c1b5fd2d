#pragma once
// Textures uploaded to the graphics card once per name, from the image the resources
// give for that name (a flat placeholder colour when there is no image file).

#include <map>
#include <string>

#include <GL/glew.h>

#include "engine/render/Texture.h"

namespace wm {

class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // By the texture's name, which is its resource path.
    GLuint Get(const std::string& name);
    GLuint Get(const Texture& texture) { return Get(texture.name()); }

private:
    std::map<std::string, GLuint, std::less<>> textures_;
};

}  // namespace wm
