/*
 * Keeps OpenGL textures for two kinds of source. Load builds a named image with its mip chain once
 * and returns the stored entry afterwards, while Get for an AlphaTexture compares versions on each
 * call and uploads the bytes again when they differ. Alpha textures are held weakly, so the cache
 * does not keep them alive; DropGone frees those whose owners have let go.
 */
#include "engine/render/gl/GlTextureCache.h"

#include <algorithm>

#include "engine/render/gl/MipChain.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Texture2D.h"

namespace wm {

GlTextureCache::~GlTextureCache() {
    for (auto& [name, texture] : textures_) glDeleteTextures(1, &texture.id);
    for (Uploaded& u : inMemory_) glDeleteTextures(1, &u.id);
}

void GlTextureCache::DropGone() {
    std::erase_if(inMemory_, [](Uploaded& u) {
        if (!u.texture.expired()) return false;
        glDeleteTextures(1, &u.id);
        return true;
    });
}

GLuint GlTextureCache::Get(const std::shared_ptr<AlphaTexture>& texture) {
    DropGone();
    auto it = std::find_if(inMemory_.begin(), inMemory_.end(),
                           [&](const Uploaded& u) { return u.texture.lock() == texture; });
    if (it == inMemory_.end()) {
        Uploaded u{texture, 0, 0};
        glGenTextures(1, &u.id);
        glBindTexture(GL_TEXTURE_2D, u.id);
        // There is only level 0, and OpenGL's default minifying filter would need mip levels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        it = inMemory_.insert(inMemory_.end(), u);
    }
    glBindTexture(GL_TEXTURE_2D, it->id);
    if (it->version != texture->version()) {
        // The whole mask again: a few hundred kilobytes at most, only in frames it changed.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // With the default alignment of 4, a row of 30 one-byte texels would be read as 32 bytes
        // and the picture would skew.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture->width(), texture->height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     texture->bytes().data());
        it->version = texture->version();
    }
    return it->id;
}

// The reference stays valid as more names load, since map entries do not move. Only a first load
// binds the texture, so callers cannot count on it being bound.
const GlTextureCache::Named& GlTextureCache::Load(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    std::shared_ptr<Texture2D> image = Resources::Load<Texture2D>(name);
    if (!image || image->pixels.empty()) image = Texture2D::Flat(name, Texture2D::PlaceholderColor(name));
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->pixels.data());
    GLint level = 0;
    for (const MipLevel& m : MipChain::Below(image->width, image->height, image->pixels))
        glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, m.width, m.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, m.pixels.data());
    // An 8 x 4 image has 4 x 2, 2 x 1 and 1 x 1 below it, so the last level is 3; a 1 x 1 image
    // stays at 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return textures_.emplace(name, Named{id, image->UniformColor()}).first->second;
}

}  // namespace wm
