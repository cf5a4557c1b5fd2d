#pragma once
// A picture for the UI: a rectangle of a texture (the whole of it when loaded by path).

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/resources/Texture2D.h"

namespace wm {

class Sprite {
public:
    static constexpr const char* kKind = "sprite";

    std::string path;  // the resource path it was loaded by
    std::string name;  // the last part of the path
    std::shared_ptr<Texture2D> texture;
    glm::vec4 rect{0};  // x, y, width, height in pixels
    glm::vec2 pivot{0.5f, 0.5f};
};

}  // namespace wm
