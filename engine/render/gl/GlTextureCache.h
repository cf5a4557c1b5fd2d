#pragma once
// Textures uploaded to the graphics card once per name, from the image the resources
// give for that name (a flat placeholder colour when there is no image file); textures kept
// in memory are uploaded again whenever their bytes change.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <GL/glew.h>

#include "engine/render/AlphaTexture.h"
#include "engine/render/Texture.h"

namespace wm {

class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    struct Named {
        GLuint id = 0;
        std::optional<std::array<uint8_t, 4>> uniform;  // the RGBA of every pixel, when it is of one colour
    };
    // By the texture's name, which is its resource path.
    const Named& Load(const std::string& name);
    GLuint Get(const std::string& name) { return Load(name).id; }
    GLuint Get(const Texture& texture) { return Get(texture.name()); }
    // One alpha texture, sampled as its red channel.
    GLuint Get(const std::shared_ptr<AlphaTexture>& texture);

private:
    struct Uploaded {
        std::weak_ptr<AlphaTexture> texture;
        GLuint id = 0;
        uint64_t version = 0;
    };
    void DropGone();
    std::map<std::string, Named, std::less<>> textures_;
    std::vector<Uploaded> inMemory_;
};

}  // namespace wm
