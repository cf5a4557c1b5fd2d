#pragma once
// An image the renderer samples, known here by name and size. Names written in scene
// files give one shared texture each.

#include <memory>
#include <string>
#include <string_view>

namespace wm {

class Texture {
public:
    Texture(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}
    virtual ~Texture() = default;

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }

    static std::shared_ptr<Texture> Named(std::string_view name);
    static void ClearNamed();

protected:
    std::string name_;
    int width_, height_;
};

}  // namespace wm
